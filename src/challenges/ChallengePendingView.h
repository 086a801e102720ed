#pragma once
#include "challenges/ContactView.h"
#include "platform/runtime/Ref.h"

#include <functional>

namespace platform {
class Button;
class GameObject;
} // namespace platform

// The list's own row on the Pending tab: accept or reject every invitation at once.
class ChallengePendingView : public ContactView {
public:
    inline static const std::string AcceptName = "AcceptAll";
    inline static const std::string RejectName = "RejectAll";

    static ChallengePendingView* Build(platform::GameObject& container);

    void Set();
    void Accept();
    void Reject();

    platform::Ref<platform::Button> ButtonAccept;
    // Rejects them all.
    platform::Ref<platform::Button> ButtonResend;
    std::function<void()> AcceptAction;
    std::function<void()> RejectAction;
};
