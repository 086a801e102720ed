#include "app/ProjectInstaller.h"

#include "account/OnBoardingData.h"
#include "backend/ABTestingData.h"
#include "backend/AccountHandler.h"
#include "backend/AccountTypeData.h"
#include "backend/BadgesData.h"
#include "backend/AppNotificationData.h"
#include "backend/AppNotificationsHandler.h"
#include "backend/BadgesHandler.h"
#include "backend/ChallengeData.h"
#include "backend/ChallengesHandler.h"
#include "backend/ChibiRuviData.h"
#include "backend/ChibiRuviHandler.h"
#include "backend/CustomizeRoutineData.h"
#include "backend/DashboardData.h"
#include "backend/DashboardHandler.h"
#include "backend/FavoritesData.h"
#include "backend/FavoritesHandler.h"
#include "backend/ForgotPasswordData.h"
#include "backend/GoalData.h"
#include "backend/GoalHandler.h"
#include "backend/HttpData.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/LanguagesHandler.h"
#include "backend/LeaderboardsData.h"
#include "backend/LeaderboardsHandler.h"
#include "backend/MiscHandler.h"
#include "backend/NotificationData.h"
#include "backend/ProfileHandler.h"
#include "backend/ProfileData.h"
#include "backend/RoutineCategoriesData.h"
#include "backend/RoutineData.h"
#include "backend/RoutineHandler.h"
#include "backend/ToursData.h"
#include "backend/ToursHandler.h"
#include "platform/wiring/BindingError.h"
#include "platform/base/Content.h"
#include "platform/wiring/DiContainer.h"
#include "shell/services/AdHandler.h"
#include "shell/model/AsyncProcessor.h"
#include "shell/services/AudioHandler.h"
#include "shell/helpers/EnvironmentSettings.h"
#include "shell/services/LocalNotificationScheduler.h"
#include "shell/helpers/Metrics.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/ScreenData.h"
#include "shell/screens/ScreenHooks.h"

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

// The screen base's ways into the services bound here.
std::shared_ptr<ScreenHooks> MakeScreenHooks(platform::DiContainer& container) {
    auto hooks = std::make_shared<ScreenHooks>();
    std::weak_ptr<NotificationHandler> notifications = container.Resolve<NotificationHandler>();
    // Connectors are made on first use: resolve them only when a hook runs.
    platform::DiContainer* services = &container;
    hooks->NotificationsAnswered = [notifications, services](bool on) {
        services->Resolve<ProfileHandler>()->UpdateNotifications(on ? 1 : 0);
        if (auto handler = notifications.lock()) handler->SetNotificationsOn(on);
    };
    hooks->GetChibiRuvi = [services](const std::string& screen, bool forced, ScreenHooks::ChibiAnswer answer) {
        auto guide = services->Resolve<ChibiRuviHandler>();
        guide->OnChibiRuviResponse = [answer](bool found, const std::string& scr, int flowId) {
            if (answer) answer(found, scr, flowId);
        };
        guide->GetChibiRuvi(screen, forced);
    };
    hooks->FlowPicked = [services](int flowId) {
        services->Resolve<ChibiRuviData>()->VisitedNotForcedRuvis.push_back(flowId);
        services->Resolve<ChibiRuviHandler>()->SendVisitedRuvi({flowId});
    };
    return hooks;
}

} // namespace

// Numbered as the wiring is laid out; a connector or record that is not built yet takes its
// place here, in this order, when it arrives. One instance each unless said otherwise; "at
// start" objects are made when the container starts, "start-up step" ones also get Initialize().
void ProjectInstaller::InstallBindings(platform::DiContainer& container) {
    // 1. Advert service, at start.
    container.BindSingle<AdHandler>().NonLazy();
    // 2. Notifications and analytics, at start (its Initialize belongs to the loading screen); the
    //    connectors' analytics go through it, and the app-content connector is its back end. It
    //    is made with the challenge connector, which therefore exists from the start too.
    auto notifications = container.BindSingle<NotificationHandler>().FromFactory([](platform::DiContainer& c) {
        return std::make_shared<NotificationHandler>(c.Resolve<NotificationData>(), c.Resolve<ChallengesHandler>(),
                                                     c.Resolve<MiscHandler>());
    });
    if (_standIns.Analytics)
        container.BindInstance<IAnalyticsEvents>(_standIns.Analytics);
    else
        notifications.As<IAnalyticsEvents>();
    notifications.NonLazy();

    // 3.-7. With start-up steps, in this order: AccountHandler (logout callback, Facebook service),
    container.BindSingleStartup<AccountHandler>();
    container.BindSingleStartup<GoalHandler>();
    container.BindSingleStartup<RoutineHandler>();
    //       MiscHandler (default "Content-Type"), ProfileHandler (empty).
    container.BindSingleStartup<MiscHandler>();
    container.BindSingleStartup<ProfileHandler>();

    // 8. Made on first request, in this order: FavoritesHandler, ChallengesHandler,
    //    LeaderboardsHandler, ToursHandler, AppNotificationsHandler, BadgesHandler,
    //    LanguagesHandler, ChibiRuviHandler.
    container.BindSingle<FavoritesHandler>();
    container.BindSingle<ChallengesHandler>();
    container.BindSingle<LeaderboardsHandler>();
    container.BindSingle<ToursHandler>();
    container.BindSingle<AppNotificationsHandler>();
    container.BindSingle<BadgesHandler>();
    container.BindSingle<LanguagesHandler>();
    container.BindSingle<ChibiRuviHandler>();

    // 9. Shared records, at start.
    container.BindSingle<RoutineData>().NonLazy();
    container.BindSingle<GoalData>().NonLazy();
    container.BindSingle<ProfileData>().NonLazy();
    container.BindSingle<AccountTypeData>().NonLazy();
    container.BindSingle<ForgotPasswordData>();
    container.BindSingle<HttpData>()
        .FromFactory([](platform::DiContainer& c) {
            return std::make_shared<HttpData>(c.Resolve<EnvironmentSettings>()->ApiUrl);
        })
        .NonLazy();
    container.BindSingle<ScreenData>().NonLazy();
    if (_standIns.Hooks)
        container.BindInstance(_standIns.Hooks);
    else
        container.BindSingle<ScreenHooks>().FromFactory(MakeScreenHooks).NonLazy();
    container.BindSingle<NotificationData>().NonLazy();
    container.BindSingle<ChallengeData>().NonLazy();
    container.BindSingle<OnBoardingData>().NonLazy();
    container.BindSingle<LeaderboardsData>().NonLazy();
    container.BindSingle<ToursData>().NonLazy();
    container.BindSingle<AppNotificationData>().NonLazy();
    container.BindSingle<FavoritesData>().NonLazy();
    container.BindSingle<CustomizeRoutineData>().NonLazy();
    container.BindSingle<BadgesData>().NonLazy();
    container.BindSingle<RoutineCategoriesData>().NonLazy();
    container.BindSingle<ChibiRuviData>().NonLazy();

    // 10. A new Metrics for every object that asks.
    container.BindTransient<Metrics>();

    // 11. The dashboard connector, on first request.
    container.BindSingle<DashboardHandler>();
    // 12. Dashboard figures and the remote A/B switches, at start.
    container.BindSingle<DashboardData>().NonLazy();
    container.BindSingle<ABTestingData>().NonLazy();
    container.BindSingle<DashbordLeaderboardData>().NonLazy();

    // 13. The app's sound switch, with start-up step (off).
    container.BindSingleStartup<AudioHandler>();

    // 14. Host of the process's frame-driven routines, at start, on a new object under the
    //     installer's own object (ProfileHandler keeps it).
    ProjectContext::BindComponentOnNewObject<AsyncProcessor>(container);
    // 15. The local-notification scheduler, the same way (NotificationHandler receives it).
    ProjectContext::BindComponentOnNewObject<LocalNotificationScheduler>(container);

    // 16. The installer's settings object.
    auto settings = _standIns.Platform ? std::make_shared<Settings>(Settings{*_standIns.Platform}) : LoadSettings();
    container.BindInstance(settings);
    //     Its PlatformSettings, for the look switchers of the shell, which cannot name the installer.
    container.BindInstance(_standIns.Platform ? _standIns.Platform
                                              : std::shared_ptr<PlatformSettings>(settings, &settings->PlatformSettings));

    // 17. The environment, on first request (HttpData asks for it at start).
    container.BindSettings<EnvironmentSettings>(EnvironmentResource, [apiUrl = _apiUrl](const std::string& text) {
        auto settings = EnvironmentSettings::Parse(text);
        if (apiUrl) settings.ApiUrl = *apiUrl;
        return settings;
    });
}
