/*
 * Builds the project container for a test, loads the main scene and looks up its canvas and signal
 * bus by name on each call, so no pointer is kept between calls.
 */
#include "support/SceneFixture.h"

#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/wiring/DiContainer.h"
#include "platform/wiring/SignalBus.h"
#include "shell/screens/MainScene.h"
#include "support/SessionInstaller.h"

namespace testsupport {

void SceneFixture::BuildProject(std::shared_ptr<PlatformSettings> platform) {
    // A repeated call keeps the first container and ignores the platform settings passed to it.
    if (ProjectContext::IsBuilt()) return;
    SessionInstaller installer(_analytics, std::move(platform));
    ProjectContext::Build(installer);
}

void SceneFixture::LoadMainScene() {
    MainScene::Register();
    platform::SceneManager::LoadScene(MainScene::Name);
}

platform::GameObject* SceneFixture::Canvas() { return platform::GameObject::Find(MainScene::CanvasName); }

platform::SignalBus& SceneFixture::Bus() {
    // The bus belongs to the main scene's container, so LoadMainScene has to come first.
    return *platform::SceneManager::GetSceneByName(MainScene::Name)->container()->Resolve<platform::SignalBus>();
}

void SceneFixture::RecordNavigation(std::vector<GoToScreenSignal>& signals) {
    // The handler holds a reference, so the vector must live as long as the subscription.
    Bus().Subscribe<GoToScreenSignal>([&signals](const GoToScreenSignal& signal) { signals.push_back(signal); });
}

} // namespace testsupport
