#pragma once
#include "platform/runtime/GameObject.h"

#include <string>

// A screen builds its named parts when it wakes, unless the scene already holds them.
struct ViewParts {
    static platform::GameObject* Child(platform::GameObject* parent, const std::string& name) {
        if (auto* child = parent->FindChild(name)) return child;
        return platform::GameObject::CreateUI(name, parent);
    }
    template <class T>
    static T* On(platform::GameObject* object) {
        if (auto* existing = object->GetComponent<T>()) return existing;
        return object->AddComponent<T>();
    }
    // The component T on the child named so, both made when missing.
    template <class T>
    static T* Part(platform::GameObject* parent, const std::string& name) {
        return On<T>(Child(parent, name));
    }
};
