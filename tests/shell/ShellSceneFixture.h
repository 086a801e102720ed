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
#include "shell/MainScene.h"
#include "shell/ProjectContext.h"
#include "shell/ScreenBase.h"
#include "shell/ScreenData.h"
#include "shell/ScreenHooks.h"
#include "support/LoopbackFixture.h"
#include "support/ProcessState.h"
#include "support/PumpUntil.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shellscene {

// The analytics events as the screens sent them: "name" or "name:parameter=value".
class RecordedAnalytics : public IAnalyticsEvents {
public:
    void LogEvent(const std::string& name) override { Events.push_back(name); }
    void LogEvent(const std::string& name, const std::string& parameter, int value) override {
        Events.push_back(name + ":" + parameter + "=" + std::to_string(value));
    }
    std::vector<std::string> Events;
};

// The session records, the connectors the shell's screens talk to, and recorded analytics.
class ShellServicesInstaller : public platform::Installer {
public:
    explicit ShellServicesInstaller(std::shared_ptr<RecordedAnalytics> analytics) : _analytics(std::move(analytics)) {}
    void InstallBindings(platform::DiContainer& container) override {
        container.BindSingle<ProfileData>().NonLazy();
        container.BindSingle<ScreenData>().NonLazy();
        container.BindSingle<ScreenHooks>().NonLazy();
        container.BindSingle<HttpData>();
        container.BindSingle<AccountTypeData>();
        container.BindSingle<GoalData>();
        container.BindSingleStartup<GoalHandler>();
        container.BindSingle<BadgesData>();
        container.BindSingle<FavoritesData>();
        container.BindSingle<NotificationData>();
        container.BindSingle<ABTestingData>();
        container.BindSingle<RoutineData>();
        container.BindSingle<ChallengeData>();
        container.BindSingle<AppNotificationData>();
        container.BindSingle<AppNotificationsHandler>();
        container.BindSingle<AccountHandler>();
        container.BindSingle<MiscHandler>();
        container.BindInstance<IAnalyticsEvents>(_analytics);
    }

private:
    std::shared_ptr<RecordedAnalytics> _analytics;
};

// The real main scene on a loopback back end, signed in with "token".
class ShellSceneFixture : public testsupport::LoopbackFixture {
protected:
    void SetUp() override {
        LoopbackFixture::SetUp();
        ResetProcessState();
        _dataDir.emplace();
        HttpData::URL = BaseUrl();
        platform::HttpClient::DefaultHeaders()["Content-Type"] = "application/json";
        Server().Route("POST", "/api/log", loopback::Answer::Json("{}"));
        // The tab bar asks for its counts under the screens with tabs.
        Server().Route("GET", "/api/notifications/get_unread_count", loopback::Answer::Json("{}"));
    }
    void TearDown() override {
        ResetProcessState();
        LoopbackFixture::TearDown();
        _dataDir.reset();
    }

    // Loads the main scene with the screens registered so far and runs its first frame.
    void OpenMainScene() {
        ShellServicesInstaller installer(_analytics);
        ProjectContext::Build(installer);
        Project().Resolve<HttpData>()->Token = "token";
        MainScene::Register();
        platform::SceneManager::LoadScene(MainScene::Name);
        Step();
    }

    static platform::DiContainer& Project() { return ProjectContext::Container(); }
    static void Step(float dt = platform::Engine::DefaultStep) { platform::Engine::Step(dt); }
    static void RunSeconds(float seconds, float dt = platform::Engine::DefaultStep) {
        platform::Engine::RunFrames(static_cast<int>(std::ceil(seconds / dt - 1e-3f)), dt);
    }
    // Every answer on its way arrives, without game time passing. The bound is generous: a list of
    // a hundred thousand items takes seconds to read under the sanitizers on a busy machine.
    static void Settle() { ASSERT_TRUE(testsupport::PumpUntilIdle(std::chrono::seconds(60))); }
    static platform::GameObject* Canvas() { return platform::GameObject::Find(MainScene::CanvasName); }
    template <class T>
    static T* ScreenOf(ScreenName name) {
        auto* view = Canvas()->FindChild(ScreenNames::Name(name));
        return view ? view->GetComponent<T>() : nullptr;
    }
    static platform::SignalBus& Bus() {
        return *platform::SceneManager::GetSceneByName(MainScene::Name)->container()->Resolve<platform::SignalBus>();
    }
    static void Navigate(ScreenName name, bool popup = false) {
        GoToScreenSignal signal;
        signal.ScreenName = name;
        signal.IsPopup = popup;
        signal.IsForced = true;
        Bus().Fire(signal);
    }
    int Requests(const std::string& method, const std::string& path) {
        return static_cast<int>(Server().RequestsTo(method, path).size());
    }

    std::optional<TempDataDir> _dataDir;
    std::shared_ptr<RecordedAnalytics> _analytics = std::make_shared<RecordedAnalytics>();
};

} // namespace shellscene
