#pragma once
#include "backend/ABTestingData.h"
#include "backend/AccountHandler.h"
#include "backend/AccountTypeData.h"
#include "backend/AppNotificationData.h"
#include "backend/AppNotificationsHandler.h"
#include "backend/BadgesData.h"
#include "backend/ChallengeData.h"
#include "backend/FavoritesData.h"
#include "backend/GoalData.h"
#include "backend/GoalHandler.h"
#include "backend/HttpData.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/MiscHandler.h"
#include "backend/NotificationData.h"
#include "backend/ProfileData.h"
#include "backend/RoutineData.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/net/HttpClient.h"
#include "platform/wiring/Installer.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/wiring/SignalBus.h"
#include "shell/screens/MainScene.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/ScreenBase.h"
#include "shell/screens/ScreenData.h"
#include "shell/screens/ScreenHooks.h"
#include "support/LoopbackFixture.h"
#include "support/ProcessState.h"
#include "support/PumpUntil.h"
#include "support/SceneFixture.h"
#include "support/SessionInstaller.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shellscene {

using testsupport::RecordedAnalytics;


// The real main scene on a loopback back end, signed in with "token".
class ShellSceneFixture : public testsupport::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        AnswerUnreadCount();
    }

    // Loads the main scene with the screens registered so far and runs its first frame.
    void OpenMainScene() {
        BuildProject();
        SignIn(Project());
        LoadMainScene();
        Step();
    }

    static void RunSeconds(float seconds, float dt = platform::Engine::DefaultStep) {
        platform::Engine::RunFrames(static_cast<int>(std::ceil(seconds / dt - 1e-3f)), dt);
    }
    // Every answer on its way arrives, without game time passing. The bound is generous: a list of
    // a hundred thousand items takes seconds to read under the sanitizers on a busy machine.
    static void Settle() { ASSERT_TRUE(testsupport::PumpUntilIdle(std::chrono::seconds(60))); }
    static void Navigate(ScreenName name, bool popup = false) {
        GoToScreenSignal signal;
        signal.ScreenName = name;
        signal.IsPopup = popup;
        signal.IsForced = true;
        Bus().Fire(signal);
    }
};

} // namespace shellscene
