#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// The two bars of a collapse and expand icon; they move in real time, also while a routine is paused.
class CollapseExpandButtonAnimation : public platform::Component {
public:
    platform::Ref<platform::GameObject> itemUp;
    platform::Ref<platform::GameObject> itemDown;
    // Which way this icon moves.
    bool collapse = false;
    float time = 0.4f;

    void StartAnimation();
    // The opposite end, at once.
    void Reset();

    static constexpr float UpperCollapsedY = 6.5f;
    static constexpr float LowerCollapsedY = -9.0f;
    static constexpr float ExpandedY = -1.0f;
};
