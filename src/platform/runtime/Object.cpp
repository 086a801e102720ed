/*
 * Carries out delayed and immediate destruction, and the cloning of object trees. Destroy only
 * queues a handle; FlushDestroys later passes each queued object to DestroyImmediate, which leaves
 * the teardown to the GameObject concerned. Cloning runs through InstantiateTree, where a CloneMap
 * filled while copying lets references be redirected to the copies.
 */
#include "platform/runtime/Object.h"

#include "platform/runtime/CloneMap.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Log.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"

namespace platform {
namespace {
// Weak, so the queue keeps nothing alive; an entry whose object has gone before the sweep fails to
// lock and is skipped.
std::vector<std::weak_ptr<Object>> g_pendingDestroys;
} // namespace

void Object::Destroy(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("a Transform goes only with its object: " + object->name());
        return;
    }
    g_pendingDestroys.push_back(object->weak_from_this());
}

void Object::DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        gameObject->DestroyNow();
        return;
    }
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("a Transform goes only with its object: " + object->name());
        return;
    }
    if (auto* component = dynamic_cast<Component*>(object); component && component->gameObject())
        component->gameObject()->DestroyComponentNow(*component);
}

// After 16 rounds whatever is still queued waits for the next call, so an OnDestroy that keeps
// queuing cannot hang the sweep.
void Object::FlushDestroys() {
    // OnDestroy may ask for more destroys; those go in the same sweep.
    for (int round = 0; round < 16 && !g_pendingDestroys.empty(); ++round) {
        // Taken out first because Destroy may push to the queue during the loop, which would
        // invalidate its iterators.
        auto batch = std::move(g_pendingDestroys);
        g_pendingDestroys.clear();
        for (auto& weak : batch)
            if (auto object = weak.lock()) DestroyImmediate(object.get());
    }
}

void Object::ClearPendingDestroys() { g_pendingDestroys.clear(); }

GameObject* Object::Instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    return InstantiateTree(original, parent, map);
}

GameObject* Object::InstantiateTree(const GameObject& original, GameObject* parent, CloneMap& map) {
    auto clone = GameObject::CloneTree(original, map);
    clone->_name = original._name + "(Clone)";
    // Needs the finished copy, since a component may refer to one further on in the tree. Inactive
    // objects are included because the clone has not been activated yet.
    clone->VisitSubtree(true, [&](const GameObject& object) {
        for (const auto& component : object._components) component->RemapReferences(map);
        return false;
    });
    if (parent && parent->IsDestroyed()) parent = nullptr;
    Scene* scene = parent ? parent->_scene : SceneManager::SceneForNewObjects();
    clone->AttachTo(parent, scene, clone);
    // The copied local values were relative to the original's parent, so a clone without one takes
    // the world values.
    if (!parent) {
        clone->_transform->SetPosition(original._transform->position());
        clone->_transform->SetRotation(original._transform->rotation());
    }
    clone->ConstructTree();
    clone->RefreshActivation();
    return clone.get();
}


} // namespace platform
