#include "shell/ProjectInstaller.h"

#include "backend/NotificationData.h"
#include "backend/ProfileData.h"
#include "platform/BindingError.h"
#include "platform/Content.h"
#include "platform/DiContainer.h"
#include "shell/AdHandler.h"
#include "shell/AsyncProcessor.h"
#include "shell/EnvironmentSettings.h"
#include "shell/Metrics.h"
#include "shell/ScreenData.h"
#include "shell/ScreenHooks.h"

#include <memory>

namespace {

std::shared_ptr<ProjectInstaller::Settings> LoadSettings() {
    const std::string relative = "settings/" + ProjectInstaller::PlatformResource + ".json";
    auto text = platform::Content::ReadText(relative);
    if (!text) throw platform::BindingError("Missing settings resource \"" + ProjectInstaller::PlatformResource + "\"");
    auto settings = std::make_shared<ProjectInstaller::Settings>();
    try {
        settings->PlatformSettings = PlatformSettings::Parse(*text);
    } catch (const std::exception& error) {
        throw platform::BindingError("Settings resource \"" + ProjectInstaller::PlatformResource +
                                     "\" could not be read: " + error.what());
    }
    return settings;
}

} // namespace

// Numbered as the wiring is laid out; a connector or record that is not built yet takes its
// place here, in this order, when it arrives. One instance each unless said otherwise; "at
// start" objects are made when the container starts, "start-up step" ones also get Initialize().
void ProjectInstaller::InstallBindings(platform::DiContainer& container) {
    // 1. Advert service, at start.
    container.BindSingle<AdHandler>().NonLazy();
    // 2. NotificationHandler, at start (its Initialize is the loading screen's, not a start-up step).

    // 3.-7. With start-up steps, in this order: AccountHandler (logout callback, Facebook service),
    //       GoalHandler (empty), RoutineHandler (clears its status flags), MiscHandler (default
    //       "Content-Type"), ProfileHandler (empty).

    // 8. Made on first request, in this order: FavoritesHandler, ChallengesHandler,
    //    LeaderboardsHandler, ToursHandler, AppNotificationsHandler, BadgesHandler,
    //    LanguagesHandler, ChibiRuviHandler.

    // 9. Shared records, at start: RoutineData, GoalData, then
    container.BindSingle<ProfileData>().NonLazy();
    //    then ForgotPasswordData (on first request); HttpData (from EnvironmentSettings.ApiUrl); then
    container.BindSingle<ScreenData>().NonLazy();
    //    (the screen base's hooks into the connectors above, filled as those arrive)
    container.BindSingle<ScreenHooks>().NonLazy();
    container.BindSingle<NotificationData>().NonLazy();
    //    then ChallengeData, OnBoardingData, LeaderboardsData, ToursData, AppNotificationData,
    //    FavoritesData, CustomizeRoutineData, BadgesData, RoutineCategoriesData, ChibiRuviData.

    // 10. A new Metrics for every object that asks.
    container.BindTransient<Metrics>();

    // 11. DashboardHandler, on first request.
    // 12. DashboardData, ABTestingData, DashbordLeaderboardData, at start.
    // 13. AudioHandler, with start-up step (sound switch off).

    // 14. Host of the process's frame-driven routines, at start.
    container.BindSingle<AsyncProcessor>().NonLazy();
    // 15. The local-notification scheduler is the device service (platform::Services).

    // 16. The installer's settings object.
    container.BindInstance(LoadSettings());

    // 17. The environment, on first request.
    container.BindSettings<EnvironmentSettings>(EnvironmentResource, [apiUrl = _apiUrl](const std::string& text) {
        auto settings = EnvironmentSettings::Parse(text);
        if (apiUrl) settings.ApiUrl = *apiUrl;
        return settings;
    });
}
