/*
 * Builds and changes the tree of scene objects and delivers the lifecycle hooks that follow from
 * those changes. Parents own their children and scenes own their roots through shared pointers,
 * while _parent, _scene and _transform are plain pointers. A move edits the tree with
 * DetachFromOwner and AttachTo, then RefreshActivation compares the stored _activeInHierarchy
 * flags with the new state and calls the hooks. Hooks can change the tree again, so the delivery
 * code iterates over copies and rereads flags. Moves, removals and enable changes bump
 * HierarchyRevision, which drops the engine's cached call lists.
 */
#include "platform/runtime/GameObject.h"

#include "platform/runtime/HierarchyRevision.h"
#include "platform/base/Log.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/base/SafeCall.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace platform {
namespace {

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The <= lets an empty last segment through: "a/b" gives a and b, "a/" gives a and an empty
    // part, and an empty path gives one empty part. The result therefore has at least one entry,
    // which FindChild's parts.front() needs.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

constexpr std::size_t FewEntries = 4;

GameObject* DirectChild(const GameObject& object, const std::string& name) {
    for (const auto& child : object.children())
        if (child->name() == name) return child.get();
    return nullptr;
}

// Follows the remaining path segments through direct children.
GameObject* FollowPath(GameObject* start, const std::vector<std::string>& parts) {
    GameObject* current = start;
    // Starts at 1 because the caller has already matched parts[0] against start.
    for (size_t i = 1; current && i < parts.size(); ++i) current = DirectChild(*current, parts[i]);
    return current;
}

// A match that returns true ends the walk over all loaded scenes, so single lookups stop at their
// first hit; FindGameObjectsWithTag returns false throughout to see the rest.
template <class Match>
void VisitActive(Match&& match) {
    for (Scene* scene : SceneManager::GetLoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (root->VisitSubtree(false, match)) return;
}

} // namespace

GameObject::GameObject(Token, std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    return CreateWith(name, parent, nullptr, false);
}

GameObject* GameObject::Create(const std::string& name, Scene& scene) {
    return CreateWith(name, nullptr, &scene, false);
}

GameObject* GameObject::CreateUI(const std::string& name, GameObject* parent) {
    return CreateWith(name, parent, nullptr, true);
}

GameObject* GameObject::CreateWith(const std::string& name, GameObject* parent, Scene* scene, bool rect) {
    auto object = std::make_shared<GameObject>(Token{}, name);
    std::shared_ptr<Transform> transform;
    if (rect)
        transform = std::make_shared<RectTransform>();
    else
        transform = std::make_shared<Transform>();
    transform->_gameObject = object.get();
    transform->_constructed = true;
    object->_transform = transform.get();
    // Most objects get a few components and children: room for them at once, not a regrowth per add.
    object->_components.reserve(FewEntries);
    // The Transform has to be the first component, since the engine's per-frame walk skips index
    // 0.
    object->_components.push_back(std::move(transform));
    // A destroyed parent counts as none, and the new object becomes a root instead.
    if (parent && parent->IsDestroyed()) parent = nullptr;
    if (!parent && !scene) scene = SceneManager::SceneForNewObjects();
    object->AttachTo(parent, parent ? parent->_scene : scene, object);
    object->RefreshActivation();
    // The caller gets a borrowed pointer; ownership lies with the parent's child list or the
    // scene's root list.
    return object.get();
}

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    VisitActive([&](const GameObject& object) {
        if (object._name != name) return false;
        found = const_cast<GameObject*>(&object);
        return true;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindEach(const std::vector<std::string>& names) {
    std::vector<GameObject*> found(names.size(), nullptr);
    // Keys are views into names, and a repeated name collects several positions. For A, B, A the
    // entry for A holds 0 and 2, so one matching object fills both; names without a match stay
    // null.
    std::unordered_map<std::string_view, std::vector<std::size_t>> wanted;
    // Most objects' names have a length no wanted name has: those are passed without a lookup.
    std::vector<bool> lengths;
    for (std::size_t i = 0; i < names.size(); ++i) {
        wanted[names[i]].push_back(i);
        // Indexed by length: wanted names of 3 and 5 characters give six entries, with 3 and 5
        // true.
        if (names[i].size() >= lengths.size()) lengths.resize(names[i].size() + 1);
        lengths[names[i].size()] = true;
    }
    VisitActive([&](const GameObject& object) {
        if (object._name.size() >= lengths.size() || !lengths[object._name.size()]) return false;
        auto match = wanted.find(object._name);
        if (match == wanted.end()) return false;
        for (std::size_t i : match->second) found[i] = const_cast<GameObject*>(&object);
        wanted.erase(match); // the first in walk order, as Find gives
        return wanted.empty();
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    VisitActive([&](const GameObject& object) {
        if (object._tag != tag) return false;
        found = const_cast<GameObject*>(&object);
        return true;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> found;
    VisitActive([&](const GameObject& object) {
        if (object._tag == tag) found.push_back(const_cast<GameObject*>(&object));
        return false;
    });
    return found;
}

void GameObject::SetActive(bool active) {
    if (IsDestroyed()) return;
    // The object's own wish is stored even below an inactive parent; it takes effect when that
    // parent becomes active.
    _activeSelf = active;
    RefreshActivation();
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[index].get();
}

// Also 0 when the object has neither parent nor scene, or is not in the list, so 0 alone does not
// prove it comes first.
int GameObject::GetSiblingIndex() const {
    if (!_parent && !_scene) return 0;
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!_parent && !_scene) return;
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    if (it == siblings.end()) return;
    auto self = *it;
    siblings.erase(it);
    // Clamped after the removal, so the index counts positions among the other siblings: of four,
    // three remain, and an index of 9 becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
    HierarchyRevision::Bump();
}

// An object counts as its own child here, which is how SetParent refuses to move an object under
// itself as well as under a descendant.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* object = this; object; object = object->_parent)
        if (object == ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (IsDestroyed() || parent == _parent) return;
    if (parent && (parent->IsDestroyed() || parent->IsChildOf(this))) {
        Log::Error("cannot move " + _name + " under " + parent->name());
        return;
    }
    // World values are read before the move, because afterwards they would be worked out from the
    // new parent.
    const glm::vec3 position = _transform->position();
    const glm::quat rotation = _transform->rotation();
    const glm::vec3 scale = _transform->lossyScale();
    Scene* scene = parent ? parent->_scene : _scene;
    // Holding the returned owner keeps the object alive between leaving one list and entering the
    // other.
    auto self = DetachFromOwner();
    AttachTo(parent, scene, std::move(self));
    if (worldPositionStays) {
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
        glm::vec3 parentScale = parent ? parent->_transform->lossyScale() : glm::vec3(1.0f);
        // A zero axis is divided by 1 instead. Otherwise the world scale is kept by division: a
        // scale of 2 under a parent scale of 4 becomes a local 0.5.
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] == 0.0f) parentScale[axis] = 1.0f;
        _transform->SetLocalScale(scale / parentScale);
    }
    // Activation comes last, so Awake and OnEnable find the object already in its final place.
    RefreshActivation();
}

// The first segment may match at any depth below this object, but later ones must be direct
// children of the match before. For "a/b", an a without a child b does not end the search; the
// next a is tried.
GameObject* GameObject::FindChild(const std::string& path) const {
    const auto parts = SplitPath(path);
    GameObject* found = nullptr;
    for (const auto& child : _children) {
        child->VisitSubtree(true, [&](const GameObject& object) {
            if (object._name != parts.front()) return false;
            found = FollowPath(const_cast<GameObject*>(&object), parts);
            return found != nullptr;
        });
        if (found) break;
    }
    return found;
}

// Builds a detached copy: no scene is set, no hook runs and no activation is worked out. The map
// receives each original with its copy, so references can be remapped once the whole tree exists.
std::shared_ptr<GameObject> GameObject::CloneTree(const GameObject& original, CloneMap& map) {
    auto clone = std::make_shared<GameObject>(Token{}, original._name);
    map.Add(&original, clone.get());
    clone->_tag = original._tag;
    clone->_activeSelf = original._activeSelf;
    for (const auto& component : original._components) {
        if (component->IsDestroyed()) continue;
        auto copy = component->Clone();
        if (!copy) continue; // components without Clone support stay behind
        map.Add(component.get(), copy.get());
        copy->_gameObject = clone.get();
        // _transform is a shortcut into _components, so it has to point at the copy and not at the
        // template's Transform.
        if (component.get() == original._transform) clone->_transform = static_cast<Transform*>(copy.get());
        clone->_components.push_back(std::move(copy));
    }
    for (const auto& child : original._children) {
        auto childClone = CloneTree(*child, map);
        childClone->_parent = clone.get();
        clone->_children.push_back(std::move(childClone));
    }
    return clone;
}

void GameObject::RemoveComponent(Component* component) { Destroy(component); }

void GameObject::AttachComponent(std::shared_ptr<Component> component) {
    component->_gameObject = this;
    // Taken before the move below, which leaves the shared pointer empty.
    Component& added = *component;
    _components.push_back(std::move(component));
    DeliverAdded(added);
}

namespace {
bool SceneReady(const Scene* scene) { return scene && scene->isLoaded(); }
} // namespace

void GameObject::EnsureConstructed(Component& component, Scene* scene) {
    if (component._constructed || !SceneReady(scene) || !scene->container()) return;
    // Marked before the call, so Construct runs at most once even if it throws or leads back here.
    // Without a loaded scene and a container the mark stays clear and a later call can still
    // construct.
    component._constructed = true;
    SafeCall("Construct", component.name(), [&] { component.Construct(*scene->container()); });
}

// Brings one component up to date in the order Construct, Awake, OnEnable. Each step has its own
// flag, so calling this again repeats nothing. A disabled component still gets Awake and misses
// only OnEnable.
void GameObject::Wake(Component& component, const GameObject& object, Scene* scene) {
    if (component.IsDestroyed() || !object.activeInHierarchy()) return;
    EnsureConstructed(component, scene);
    if (!component._awoken) {
        component._awoken = true;
        SafeCall("Awake", component.name(), [&] { component.Awake(); });
    }
    // Awake may have destroyed the component or deactivated its object, in which case OnEnable
    // must not follow.
    if (component.IsDestroyed() || !object.activeInHierarchy()) return;
    if (component._enabled && !component._enableDelivered) {
        component._enableDelivered = true;
        HierarchyRevision::Bump();
        SafeCall("OnEnable", component.name(), [&] { component.OnEnable(); });
    }
}

void GameObject::DeliverAdded(Component& component) {
    if (_destroying || IsDestroyed()) return;
    // Called apart from Wake, which returns early on an inactive object; a component added to one
    // still gets its container at once.
    EnsureConstructed(component, _scene);
    Wake(component, *this, _scene);
}

void GameObject::ConstructTree() {
    // Copies, because a Construct hook may add components or children and so invalidate iterators
    // into the live lists.
    auto components = _components;
    for (auto& component : components) EnsureConstructed(*component, _scene);
    auto children = _children;
    for (auto& child : children) child->ConstructTree();
}

bool GameObject::SettledActive() const {
    // Reads the parent's stored flag and does not climb further, so a parent must be settled
    // before its children. A root depends on its scene being loaded.
    const bool parentActive = _parent ? _parent->_activeInHierarchy : SceneReady(_scene);
    return !_destroying && !IsDestroyed() && _activeSelf && parentActive;
}

void GameObject::RefreshActivation() {
    // Nothing below changes when this object's own state stays (a new object in a scene being built, say).
    if (SettledActive() == _activeInHierarchy) return;
    RefreshActivation({std::static_pointer_cast<GameObject>(shared_from_this())});
}

void GameObject::RefreshActivation(const std::vector<std::shared_ptr<GameObject>>& roots) {
    // Every flag settles before any hook runs, so Awake and OnEnable see the whole new state.
    std::vector<std::shared_ptr<GameObject>> turnedOn, turnedOff;
    // The two lists also keep the changed objects alive through the hooks. Every OnDisable of this
    // change comes before the first Awake or OnEnable.
    for (const auto& root : roots) root->CollectActivationChanges(turnedOn, turnedOff);
    // An earlier hook may have switched the object back on, so its flag is read again before
    // delivery.
    for (auto& object : turnedOff)
        if (!object->_activeInHierarchy) object->DeactivateComponents();
    for (auto& object : turnedOn)
        if (object->_activeInHierarchy) object->ActivateComponents();
}

void GameObject::CollectActivationChanges(std::vector<std::shared_ptr<GameObject>>& turnedOn,
                                          std::vector<std::shared_ptr<GameObject>>& turnedOff) {
    const bool active = SettledActive();
    // An unchanged object ends the descent, since its children depend on it and on their own
    // flags. When a parent turns on, a child with _activeSelf false stays off and nothing below it
    // is visited.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    (active ? turnedOn : turnedOff).push_back(std::static_pointer_cast<GameObject>(shared_from_this()));
    for (auto& child : _children) child->CollectActivationChanges(turnedOn, turnedOff);
}

void GameObject::ActivateComponents() {
    auto components = _components;
    for (auto& component : components) {
        // A hook of an earlier component may have deactivated the object; the remaining ones then
        // wait for the next activation.
        if (!_activeInHierarchy) return;
        Wake(*component, *this, _scene);
    }
}

void GameObject::DeactivateComponents() {
    auto components = _components;
    for (auto& component : components) {
        if (!component->_enableDelivered) continue;
        component->_enableDelivered = false;
        HierarchyRevision::Bump();
        SafeCall("OnDisable", component->name(), [&] { component->OnDisable(); });
    }
    // Covers components disabled earlier too, since disabling alone leaves their routines running.
    for (auto& component : components) RoutineScheduler::StopAll(component.get());
}

namespace {
// Collects the subtree, parents before children, and sets no flag itself. The shared pointers keep
// the objects alive while hooks run.
void MarkDestroying(GameObject& object, std::vector<std::shared_ptr<GameObject>>& order) {
    order.push_back(std::static_pointer_cast<GameObject>(object.shared_from_this()));
    for (const auto& child : object.children()) MarkDestroying(*child, order);
}
} // namespace

// Takes the subtree down in steps: deactivate, OnDestroy, detach, then mark as destroyed. The
// final marks come after the hooks, so OnDisable and OnDestroy still run on objects that do not
// yet report IsDestroyed.
void GameObject::DestroyNow() {
    if (IsDestroyed() || _destroying) return;
    std::vector<std::shared_ptr<GameObject>> subtree;
    MarkDestroying(*this, subtree);
    // This flag makes SettledActive false, so the refresh below switches the subtree off by the
    // ordinary path. It also turns away a second DestroyNow from a hook and keeps newly added
    // components from being woken.
    for (auto& object : subtree) object->_destroying = true;
    // OnDisable and routine stops for the part that was active.
    RefreshActivation();
    for (auto& object : subtree) {
        auto components = object->_components;
        for (auto& component : components) {
            // A component that was not awoken gets no OnDestroy.
            if (!component->_awoken || component->IsDestroyed()) continue;
            SafeCall("OnDestroy", component->name(), [&] { component->OnDestroy(); });
        }
    }
    // Keeps this object alive until the function returns, after its owner has let go of it.
    auto self = DetachFromOwner();
    // Children made while this was going down are swept too.
    std::vector<std::shared_ptr<GameObject>> everything;
    MarkDestroying(*this, everything);
    for (auto& object : everything) {
        object->_activeInHierarchy = false;
        for (auto& component : object->_components) {
            RoutineScheduler::StopAll(component.get());
            component->_enableDelivered = false;
            component->_destroyed = true;
        }
        object->_destroyed = true;
        object->_scene = nullptr;
    }
    HierarchyRevision::Bump();
}

void GameObject::DestroyComponentNow(Component& component) {
    if (component.IsDestroyed()) return;
    // Holds the component past its removal from _components, which may drop the last other owner
    // while it is still in use here.
    auto keep = component.shared_from_this();
    if (component._enableDelivered) {
        component._enableDelivered = false;
        HierarchyRevision::Bump();
        SafeCall("OnDisable", component.name(), [&] { component.OnDisable(); });
    }
    RoutineScheduler::StopAll(&component);
    if (component._awoken) SafeCall("OnDestroy", component.name(), [&] { component.OnDestroy(); });
    component._destroyed = true;
    std::erase_if(_components, [&](const auto& c) { return c.get() == &component; });
    HierarchyRevision::Bump();
}

// Each object stores its own scene pointer, so a move between scenes has to update the whole
// subtree.
void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

// Takes the object out of its parent's or scene's list and returns the owning pointer. _scene is
// left as it was; AttachTo or DestroyNow sets it afterwards.
std::shared_ptr<GameObject> GameObject::DetachFromOwner() {
    std::shared_ptr<GameObject> self;
    auto take = [&](std::vector<std::shared_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& s) { return s.get() == this; });
        if (it == list.end()) return;
        self = *it;
        list.erase(it);
    };
    if (_parent)
        take(_parent->_children);
    else if (_scene)
        take(_scene->_roots);
    _parent = nullptr;
    HierarchyRevision::Bump();
    // For an object found in neither list, such as one that has no parent or scene.
    if (!self) self = std::static_pointer_cast<GameObject>(shared_from_this());
    return self;
}

void GameObject::AttachTo(GameObject* parent, Scene* scene, std::shared_ptr<GameObject> self) {
    _parent = parent;
    if (parent) {
        if (parent->_children.capacity() == 0) parent->_children.reserve(FewEntries);
        parent->_children.push_back(std::move(self));
    } else if (scene) {
        scene->_roots.push_back(std::move(self));
    }
    // With a parent, its scene wins over the scene argument. Activation is not touched here, so
    // CreateWith and SetParent call RefreshActivation afterwards.
    SetSceneRecursive(parent ? parent->_scene : scene);
    HierarchyRevision::Bump();
}

} // namespace platform
