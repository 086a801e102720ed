/*
 * Wakes a scene's objects once its builder is done and tears them down on unload, working on
 * copies of the root list because object code may change it.
 */
#include "platform/runtime/Scene.h"

#include "platform/runtime/GameObject.h"

namespace platform {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

GameObject* Scene::CreateGameObject(const std::string& name) { return GameObject::Create(name, *this); }

void Scene::FinishLoading() {
    _loaded = true;
    auto roots = _roots;
    for (auto& root : roots) root->ConstructTree();
    GameObject::RefreshActivation(roots);
}

void Scene::DestroyAll() {
    // The limit ends the loop even when each OnDestroy makes another object.
    _loaded = false;
    // OnDestroy may make new objects here; those go as well.
    for (int round = 0; round < 16 && !_roots.empty(); ++round) {
        auto roots = _roots;
        for (auto& root : roots) root->DestroyNow();
    }
}

} // namespace platform
