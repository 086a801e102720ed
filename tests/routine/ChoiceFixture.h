/*
 * Drives the real main scene for tests of the routine screens and gathers what they do. A derived
 * fixture's SetUp calls this one, registers its own screens and then calls OpenMainScene, which
 * signs the user in, loads the scene and starts recording navigation. A test then fires signals on
 * the bus and reads the outcome from the container's records, the recorded signals or the headless
 * analytics. Those records are shared with the screens under test, so a value seeded through them
 * is what the screens work from.
 */
#pragma once
#include "backend/AccountTypeData.h"
#include "backend/BadgesData.h"
#include "backend/ChibiRuviData.h"
#include "backend/ChibiRuviHandler.h"
#include "backend/CustomizeRoutineData.h"
#include "backend/FavoritesHandler.h"
#include "backend/GoalData.h"
#include "backend/GoalHandler.h"
#include "backend/HttpData.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/LanguagesHandler.h"
#include "backend/NotificationData.h"
#include "backend/ProfileData.h"
#include "backend/RoutineCategoriesData.h"
#include "backend/RoutineData.h"
#include "backend/RoutineHandler.h"
#include "backend/ToursData.h"
#include "backend/ToursHandler.h"
#include "platform/services/AnalyticsEvent.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/services/HeadlessAnalytics.h"
#include "platform/wiring/Installer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/wiring/SignalBus.h"
#include "shell/screens/MainScene.h"
#include "shell/services/NotificationHandler.h"
#include "shell/model/PlatformSettings.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/ScreenBase.h"
#include "shell/screens/ScreenData.h"
#include "shell/screens/ScreenHooks.h"
#include "shell/ShellSceneFixture.h"
#include "support/AppScreenGroups.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace choice {

inline const std::string Email = "ana@example.com";


// The real main scene with the shell's popups and the screens a test registers, on a loopback
// back end, signed in as Email with "token". Every navigation signal is recorded.
class ChoiceFixture : public shellscene::ShellSceneFixture {
protected:
    void SetUp() override {
        ShellSceneFixture::SetUp();
        testsupport::RegisterScreens(testsupport::ShellPopupScreens);
    }

    // Kept out of SetUp so that a derived fixture can register its screens before the scene is
    // loaded.
    void OpenMainScene() {
        BuildProject(_settings);
        // Token and email are set before the load, so the screens built by it already find a
        // signed-in user.
        Project().Resolve<HttpData>()->Token = "token";
        Project().Resolve<ProfileData>()->email = Email;
        MainScene::Register();
        platform::SceneManager::LoadScene(MainScene::Name);
        Step();
        // Subscribing after the first frame keeps signals fired during start-up out of the list.
        Bus().Subscribe<GoToScreenSignal>([this](const GoToScreenSignal& signal) { signals.push_back(signal); });
    }

    template <class T>
    static std::shared_ptr<T> Record() {
        // Tests seed and check through this pointer, so the record must be bound as one shared
        // instance.
        return Project().Resolve<T>();
    }
    // Fires without running a frame; the caller steps or settles before looking at the result.
    static void Navigate(ScreenName name, ScreenName previous = ScreenName::Intro, bool popup = false) {
        GoToScreenSignal signal;
        signal.ScreenName = name;
        signal.PreviousScreenName = previous;
        signal.IsPopup = popup;
        signal.IsForced = true;
        Bus().Fire(signal);
    }
    ScreenName Current() const { return Project().Resolve<ScreenData>()->CurrentScreen; }
    // The full-screen navigations since the last clear, popups left out.
    std::vector<GoToScreenSignal> Navigations() const {
        std::vector<GoToScreenSignal> out;
        for (const auto& signal : signals)
            if (!signal.IsPopup) out.push_back(signal);
        return out;
    }
    // Analytics as "name" or "name:parameter=value".
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& event : platform::Services::Headless<platform::HeadlessAnalytics>()->Events().Events()) {
            std::string line = event.Name;
            // An event "open" with parameter "level" and value 3 reads "open:level=3"; without a
            // parameter it is just "open".
            if (event.HasParameter()) line += ":" + event.ParameterName + "=" + EventValue(event);
            names.push_back(line);
        }
        return names;
    }
    static void ClearEvents() { platform::Services::Headless<platform::HeadlessAnalytics>()->Events().Clear(); }
    // The email follows the key directly, with no separator.
    static std::string UserKey(const std::string& key) { return key + Email; }

    std::shared_ptr<PlatformSettings> _settings = std::make_shared<PlatformSettings>();
    std::vector<GoToScreenSignal> signals;

private:
    static std::string EventValue(const platform::AnalyticsEvent& event) {
        if (auto* number = std::get_if<int>(&event.Value)) return std::to_string(*number);
        // Reached when the value is no int; anything but a string then throws
        // std::bad_variant_access.
        return std::get<std::string>(event.Value);
    }
};

} // namespace choice
