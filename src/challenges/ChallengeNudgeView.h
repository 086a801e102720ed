#pragma once
#include "challenges/ContactView.h"
#include "platform/runtime/Ref.h"

#include <functional>

namespace platform {
class Button;
class GameObject;
} // namespace platform

// The list's own row on the Active tab: one button nudges every opponent who may be nudged.
class ChallengeNudgeView : public ContactView {
public:
    inline static const std::string NudgeName = "NudgeAll";

    static ChallengeNudgeView* Build(platform::GameObject& container);

    void Set();
    void Send();

    platform::Ref<platform::Button> ButtonNudge;
    std::function<void()> SendNudge;
};
