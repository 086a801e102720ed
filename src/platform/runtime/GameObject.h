#pragma once
#include "platform/runtime/ViewRevision.h"
#include "platform/runtime/CloneMap.h"
#include "platform/runtime/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class Component;
class Transform;
class RectTransform;
class Scene;

// A scene object: a name, a tag, an active flag, ordered children and components. The scene owns
// its root objects; an object owns its children and components. Raw pointers handed out stay
// valid until the object is destroyed; keep a Ref<T> to hold on across frames.
class GameObject final : public Object {
public:
    // A new object with a plain Transform: under parent, else a root of the scene being built, else
    // of the active scene (one named "Default" is made when none is loaded).
    static GameObject* Create(const std::string& name = "GameObject", GameObject* parent = nullptr);
    static GameObject* Create(const std::string& name, Scene& scene);
    // The same with a RectTransform, for views.
    static GameObject* CreateUI(const std::string& name = "GameObject", GameObject* parent = nullptr);

    // Active objects only, over loaded scenes in load order, each in hierarchy order.
    static GameObject* Find(const std::string& name);
    // Find for each name in turn, in one walk of the loaded scenes (a null for a name not found).
    static std::vector<GameObject*> FindEach(const std::vector<std::string>& names);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    ~GameObject() override;

    const std::string& name() const override { return _name; }
    void SetName(const std::string& name) { ViewRevision::Set(_name, name, this); }
    const std::string& tag() const { return _tag; }
    void SetTag(const std::string& tag) { _tag = tag; }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Scene* scene() const { return _scene; }
    Transform* transform() const { return _transform; }

    // Hierarchy.
    GameObject* parent() const { return _parent; }
    // worldPositionStays keeps the world placement (the engine's default); otherwise the local
    // values are kept. A null parent makes the object a root of its scene.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const GameObject* ancestor) const; // true for the object itself
    // Searches this object's subtree (not the object itself, inactive objects included): the first
    // segment of "A/B" matches any descendant in hierarchy order, each next one a direct child.
    GameObject* FindChild(const std::string& path) const;

    // Components. Several instances of a type may be added; lookups return the first.
    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // This object and its descendants in hierarchy order; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object and its ancestors.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    // Same as Destroy(component): at the end of the frame.
    void RemoveComponent(Component* component);
    const std::vector<std::shared_ptr<Component>>& components() const { return _components; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return _children; }
    // Pre-order walk of this object and its descendants; visit(const GameObject&) returns true to stop.
    template <class Visit> bool VisitSubtree(bool includeInactive, Visit&& visit) const;

    // Internal: use Create.
    struct Token { explicit Token() = default; };
    GameObject(Token, std::string name);

private:
    friend class Object;
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend class Transform;

    static GameObject* CreateWith(const std::string& name, GameObject* parent, Scene* scene, bool rect);
    static std::shared_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map);
    void AttachComponent(std::shared_ptr<Component> component);
    void DeliverAdded(Component& component);
    static void EnsureConstructed(Component& component, Scene* scene);
    // Awake once, then OnEnable when enabled; stops as soon as the object goes inactive.
    static void Wake(Component& component, const GameObject& object, Scene* scene);
    void ConstructTree();
    void RefreshActivation();
    // What activeInHierarchy comes to from the object's own state and its parent's (or scene's).
    bool SettledActive() const;
    static void RefreshActivation(const std::vector<std::shared_ptr<GameObject>>& roots);
    void CollectActivationChanges(std::vector<std::shared_ptr<GameObject>>& turnedOn,
                                  std::vector<std::shared_ptr<GameObject>>& turnedOff);
    void ActivateComponents();
    void DeactivateComponents();
    void DestroyNow();
    void DestroyComponentNow(Component& component);
    void SetSceneRecursive(Scene* scene);
    std::shared_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* parent, Scene* scene, std::shared_ptr<GameObject> self);

    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::shared_ptr<GameObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
};

template <class Visit>
bool GameObject::VisitSubtree(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !_activeInHierarchy) return false;
    if (visit(*this)) return true;
    for (const auto& child : _children)
        if (child->VisitSubtree(includeInactive, visit)) return true;
    return false;
}

} // namespace platform

#include "platform/runtime/Component.h"

namespace platform {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "every object has its Transform; use CreateUI for views");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components)
        if (!component->IsDestroyed())
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components)
        if (!component->IsDestroyed())
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const GameObject& object) {
        found = object.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitSubtree(includeInactive, [&](const GameObject& object) {
        for (T* match : object.GetComponents<T>()) found.push_back(match);
        return false;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object; object = object->_parent) {
        if (!includeInactive && !object->_activeInHierarchy) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
T* Object::Instantiate(const T& original, GameObject* parent) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate<T> clones components");
    CloneMap map;
    InstantiateTree(*original.gameObject(), parent, map);
    return map.Map(&original);
}

} // namespace platform
