/*
 * Registers a builder under the scene's name; when run, it fills a child container, hands it to
 * the scene and builds the loading screen.
 */
#include "shell/startup/LoadingScene.h"

#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "shell/startup/LoadingInstaller.h"
#include "shell/startup/Preloader.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/SceneContext.h"

void LoadingScene::Register() {
    platform::SceneManager::RegisterBuilder(Name, [](platform::Scene& scene) { Build(scene); });
}

void LoadingScene::Build(platform::Scene& scene) {
    auto container = ProjectContext::Container().CreateChild();
    LoadingInstaller installer;
    container->Install(installer);
    // The scene gets a plain pointer, taken before the move below empties this variable; the
    // SceneContext component then holds the container.
    scene.SetContainer(container.get());
    auto* context = platform::GameObject::Create("SceneContext", scene);
    context->AddComponent<SceneContext>()->Adopt(std::move(container));
    Preloader::Build(*platform::GameObject::CreateUI(ScreenObjectName));
}
