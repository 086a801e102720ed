/*
 * Registers a builder for the loading scene, which makes a child of the project container,
 * installs the scene's bindings and hands it to a SceneContext. A separate UI object then opens
 * the main scene from its first Update.
 */
#include "shell/LoadingScene.h"

#include "platform/Component.h"
#include "platform/DiContainer.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "shell/LoadingInstaller.h"
#include "shell/MainScene.h"
#include "shell/ProjectContext.h"
#include "shell/SceneContext.h"

namespace {

// Stands in for the loading screen: opens the main scene once the loading scene has started.
class MainSceneOpener : public platform::Component {
public:
    void Update() override {
        // Update comes round every frame, so the flag keeps the load request to a single one.
        if (_opened) return;
        _opened = true;
        platform::SceneManager::LoadScene(MainScene::Name, platform::LoadSceneMode::Single);
    }

private:
    bool _opened = false;
};

} // namespace

void LoadingScene::Register() {
    platform::SceneManager::RegisterBuilder(Name, [](platform::Scene& scene) { Build(scene); });
}

void LoadingScene::Build(platform::Scene& scene) {
    auto container = ProjectContext::Container().CreateChild();
    LoadingInstaller installer;
    container->Install(installer);
    // The scene gets a plain pointer while ownership moves to the SceneContext below; after that
    // move container.get() would be null.
    scene.SetContainer(container.get());
    auto* context = platform::GameObject::Create("SceneContext", scene);
    context->AddComponent<SceneContext>()->Adopt(std::move(container));
    platform::GameObject::CreateUI(ScreenObjectName)->AddComponent<MainSceneOpener>();
}
