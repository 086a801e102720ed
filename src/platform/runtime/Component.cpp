/*
 * Ties a component to the object it sits on and to the routine scheduler. SetEnabled shares the
 * _enableDelivered flag with GameObject's activation code, which keeps OnEnable and OnDisable
 * paired whichever side causes the change.
 */
#include "platform/runtime/Component.h"

#include "platform/runtime/HierarchyRevision.h"
#include "platform/runtime/Coroutine.h"
#include "platform/base/Log.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/base/SafeCall.h"
#include "platform/runtime/Transform.h"

namespace platform {

Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const {
    // Static, so the returned reference stays valid for a component that is on no object.
    static const std::string none;
    return _gameObject ? _gameObject->name() : none;
}

const std::string& Component::tag() const {
    static const std::string none;
    return _gameObject ? _gameObject->tag() : none;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || dynamic_cast<Transform*>(this)) return;
    _enabled = enabled;
    if (!_gameObject || IsDestroyed()) return;
    if (enabled) {
        // On an inactive object, or before Awake, just the setting is stored; GameObject::Wake
        // delivers OnEnable when activation gets there.
        if (_gameObject->activeInHierarchy() && _awoken && !_enableDelivered) {
            // Set before the hook runs, so an OnEnable that disables its own component still gets
            // the matching OnDisable.
            _enableDelivered = true;
            HierarchyRevision::Bump();
            SafeCall("OnEnable", name(), [&] { OnEnable(); });
        }
    } else if (_enableDelivered) {
        _enableDelivered = false;
        HierarchyRevision::Bump();
        SafeCall("OnDisable", name(), [&] { OnDisable(); });
    }
}

bool Component::isActiveAndEnabled() const { return _enableDelivered && !IsDestroyed(); }

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
    if (IsDestroyed() || !_gameObject || !_gameObject->activeInHierarchy()) {
        Log::Warning("routine not started: " + name() + " is not active");
        return {};
    }
    return RoutineScheduler::Start(this, weak_from_this(), std::move(routine));
}

void Component::StopCoroutine(const CoroutineHandle& handle) { RoutineScheduler::Stop(this, handle); }

void Component::StopAllCoroutines() { RoutineScheduler::StopAll(this); }

} // namespace platform
