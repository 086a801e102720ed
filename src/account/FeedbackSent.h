#pragma once
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <string>

namespace platform {
class Button;
}

// Thanks for the feedback; the return leads back where the form was opened from.
class FeedbackSent : public ScreenBase {
public:
    inline static const std::string ReturnName = "Return";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    // The device's back does nothing here: the form was sent.
    void OnBackClicked() override {}
    void OnReturnClicked();

    platform::Ref<platform::Button> _returnButton;
    ::ScreenName _previousScreen = ::ScreenName::Feedback;
};
