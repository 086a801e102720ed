#pragma once
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/services/HeadlessReachability.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/wiring/SignalBus.h"
#include "backend/AccountTypeData.h"
#include "backend/GoalData.h"
#include "backend/HttpData.h"
#include "backend/NotificationData.h"
#include "backend/ProfileData.h"
#include "platform/wiring/Installer.h"
#include "shell/services/AdHandler.h"
#include "shell/screens/ErrorPopup.h"
#include "shell/screens/GoToScreenSignal.h"
#include "shell/screens/MainScene.h"
#include "shell/services/LocalNotificationScheduler.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/ScreenBase.h"
#include "shell/screens/ScreenData.h"
#include "shell/screens/ScreenHooks.h"
#include "support/ProcessState.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

// A screen that remembers the signals naming it and its watchdog's give-ups.
class ProbeScreen : public ScreenBase {
public:
    void Show(const GoToScreenSignal& signal) override {
        ScreenBase::Show(signal);
        if (signal.ScreenName == ThisScreenName()) Named.push_back(signal);
    }
    void TimeoutFallback() override {
        ++Fallbacks;
        if (FallbackTo) GoToScreen(*FallbackTo);
    }

    std::vector<GoToScreenSignal> Named;
    int Fallbacks = 0;
    // Where the watchdog's give-up leaves for; it stays when unset.
    std::optional<ScreenName> FallbackTo;
};

// What the screen framework takes from the project container.
class FrameworkInstaller : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override {
        container.BindSingle<ProfileData>().NonLazy();
        container.BindSingle<ScreenData>().NonLazy();
        container.BindSingle<ScreenHooks>().NonLazy();
    }
};

// The framework's records and the services the shared popups and the loading screen use.
class ShellServicesInstaller : public FrameworkInstaller {
public:
    void InstallBindings(platform::DiContainer& container) override {
        FrameworkInstaller::InstallBindings(container);
        container.BindSingle<AdHandler>().NonLazy();
        container.BindSingle<NotificationData>().NonLazy();
        ProjectContext::BindComponentOnNewObject<LocalNotificationScheduler>(container);
        container.BindSingle<NotificationHandler>()
            .FromFactory([](platform::DiContainer& c) {
                return std::make_shared<NotificationHandler>(c.Resolve<NotificationData>(), nullptr, nullptr);
            })
            .NonLazy();
    }
};

// ShellServicesInstaller and the records every connector takes, for fixtures that add connectors
// on a loopback back end (the process HTTP state is reset around each test by ResetProcessState).
class ConnectorRecordsInstaller : public ShellServicesInstaller {
public:
    void InstallBindings(platform::DiContainer& container) override {
        ShellServicesInstaller::InstallBindings(container);
        container.BindSingle<HttpData>();
        container.BindSingle<AccountTypeData>();
        container.BindSingle<GoalData>();
    }
};

// The real main scene on a project container of the framework's records, with probe screens
// under a few names.
class MainSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        for (ScreenName name : {ScreenName::Intro, ScreenName::Home, ScreenName::Login, ScreenName::InfoPopup,
                                ScreenName::ChibiRuvi, ScreenName::Sheet})
            MainScene::RegisterScreen(name, [](platform::GameObject& view) { return view.AddComponent<ProbeScreen>(); });
    }
    void TearDown() override { ResetProcessState(); }

    // Loads the main scene and runs its first frame (the first signal).
    void OpenMainScene() {
        BuildProject();
        MainScene::Register();
        platform::SceneManager::LoadScene(MainScene::Name);
        Step();
    }

    static void BuildProject() {
        if (ProjectContext::IsBuilt()) return;
        FrameworkInstaller installer;
        ProjectContext::Build(installer);
    }

    static void Step(float dt = platform::Engine::DefaultStep) { platform::Engine::Step(dt); }
    static void RunSeconds(float seconds, float dt = platform::Engine::DefaultStep) {
        platform::Engine::RunFrames(static_cast<int>(std::ceil(seconds / dt - 1e-3f)), dt);
    }

    static platform::GameObject* Canvas() { return platform::GameObject::Find(MainScene::CanvasName); }
    template <class T = ProbeScreen>
    static T* ScreenOf(ScreenName name) {
        auto* view = Canvas()->FindChild(ScreenNames::Name(name));
        return view ? view->GetComponent<T>() : nullptr;
    }
    static ErrorPopup* Error() { return Canvas()->FindChild(MainScene::ErrorPopupName)->GetComponent<ErrorPopup>(); }
    static platform::SignalBus& Bus() {
        return *platform::SceneManager::GetSceneByName(MainScene::Name)->container()->Resolve<platform::SignalBus>();
    }
    static void SetOnline(bool online) {
        platform::Services::Headless<platform::HeadlessReachability>()->Set(
            online ? platform::NetworkReachability::ViaWiFi : platform::NetworkReachability::NotReachable);
    }

    TempDataDir _dataDir;
};
