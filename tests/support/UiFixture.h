#pragma once
#include "platform/ui/Canvas.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "support/EngineFixture.h"

#include <string>

namespace platform::test {

// The frame loop, a full-screen overlay canvas, and helpers to lay out views in screen pixels.
class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = MakeCanvas("Canvas");
    }

    static GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* object = GameObject::CreateUI(name);
        object->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        RectOf(object)->StretchToParent();
        return object;
    }
    static RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->transform()); }
    // The middle of the default screen.
    static glm::vec2 Centre() { return {540, 960}; }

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

    GameObject* canvas = nullptr;
};

} // namespace platform::test
