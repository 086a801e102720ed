#pragma once
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/TypeName.h"

#include <memory>

namespace platform {
class Installer;
}

// The process-wide container: built once from the project's installer, then started (objects
// bound at start are made and their start-up steps run). It lives until the process ends, with its
// host object, which outlives every scene load and carries the components the installer makes.
class ProjectContext {
public:
    // Makes the host object, then builds and starts the container; a second call throws. Binding
    // failures propagate.
    static platform::DiContainer& Build(platform::Installer& installer);
    // The built container; throws when it was not built.
    static platform::DiContainer& Container();
    static bool IsBuilt();
    // The installer's own object; null before Build.
    static platform::GameObject* HostObject();

    // Binds one T, made at start as a component on a new object (named after T) under the host
    // object: its frame-driven routines run across scene loads and stop when the host goes.
    template <class T>
    static platform::DiContainer::Builder<T> BindComponentOnNewObject(platform::DiContainer& container) {
        auto builder = container.BindSingle<T>().FromFactory([](platform::DiContainer&) {
            platform::GameObject* host = HostObject();
            if (!host) throw platform::BindingError("No host object for " + platform::TypeName<T>());
            T* component = platform::GameObject::Create(platform::TypeName<T>(), host)->template AddComponent<T>();
            return std::static_pointer_cast<T>(component->shared_from_this());
        });
        builder.NonLazy();
        return builder;
    }

    // Destroys the host object with its components, then the container.
    static void Reset();
};
