#pragma once
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "support/EngineFixture.h"

#include <string>

namespace platform::test {

// The frame loop plus helpers to lay out views in screen pixels.
class UiFixture : public EngineFixture {
protected:
    // A view under parent (or a root) whose rectangle is size, with its centre at the parent's
    // centre plus offset.
    static GameObject* MakeView(const std::string& name, GameObject* parent = nullptr,
                                glm::vec2 size = {100.0f, 100.0f}, glm::vec2 offset = {0.0f, 0.0f}) {
        GameObject* object = GameObject::CreateUI(name, parent);
        auto* rect = static_cast<RectTransform*>(object->transform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(offset);
        return object;
    }
};

} // namespace platform::test
