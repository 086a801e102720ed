#pragma once
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <string>

namespace platform {
class Button;
}
class PopUpInOutAnimation;

// The older warning before a deletion (no screen opens it): feedback instead, keep the account,
// or go on to the confirmation, which runs the opener's confirm.
class DeleteAccountWarning : public ScreenBase {
public:
    inline static const std::string PanelName = "Panel";
    inline static const std::string FeedbackName = "FeedbackButton";
    inline static const std::string NoName = "NoButton";
    inline static const std::string YesName = "YesButton";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    platform::Ref<platform::Button> _feedbackButton;
    platform::Ref<platform::Button> _noButton;
    platform::Ref<platform::Button> _yesButton;
    platform::Ref<PopUpInOutAnimation> _animation;
    Action _yesCallback;

private:
    // The popup goes out, then then runs.
    void Leave(Action then);
};
