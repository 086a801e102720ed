#pragma once
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class DiContainer;
class GameObject;
class Transform;
class Coroutine;
class CloneMap;

// A behaviour attached to a scene object. The engine calls, in this order:
// Construct (when the scene has a container), Awake (when the object is first active in the
// hierarchy), OnEnable, Start (once, before the first Update), then every frame Update and
// LateUpdate; OnDisable when the component or its object stops being active; OnDestroy when an
// awoken component goes. OnApplicationPause/OnApplicationFocus come from Engine broadcasts.
// Hooks may throw: the engine logs the error and carries on.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual void Construct(DiContainer&) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }

    // Instantiate copies a component only when this returns a copy (usually
    // std::make_shared<Self>(*this)); by default components are left out of clones.
    virtual std::shared_ptr<Component> Clone() const { return nullptr; }
    // After a whole tree was cloned: point references into the template at the clone's
    // counterparts (map.Map(ptr)); references outside the template are kept.
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& name() const override;
    const std::string& tag() const;

    bool enabled() const { return _enabled; }
    // Disabling calls OnDisable and stops Update/LateUpdate; running routines go on.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Start has run (or is running).
    bool HasStarted() const { return _started; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the routine at once up to its first wait. Refused (empty handle, warning) when the
    // object is not active in the hierarchy. Routines stop when the object is deactivated or
    // destroyed, not when only this component is disabled.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();

protected:
    // Copies settings only (enabled flag); lifecycle state starts fresh in the clone.
    Component(const Component& other);

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneManager;
    friend class Object;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _constructed = false;
    bool _awoken = false;
    bool _enableDelivered = false; // OnEnable ran and OnDisable has not yet
    bool _started = false;
};

} // namespace platform

#include "platform/runtime/GameObject.h"

namespace platform {
template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
} // namespace platform
