#pragma once
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <string>

namespace platform {
class Button;
class UIView;
} // namespace platform

// The older last question before a deletion (opened only by the warning): OK runs the opener's
// confirm, cancel its cancel, close neither.
class DeleteAccountConfirmation : public ScreenBase {
public:
    inline static const std::string SimpleViewName = "SimpleView";
    inline static const std::string OkName = "OkButton";
    inline static const std::string CancelName = "CancelButton";
    inline static const std::string CloseName = "CloseButton";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    void OnOkClicked();
    void OnCancelClicked();
    void OnCloseClicked();

    platform::Ref<platform::UIView> _simpleView;
    platform::Ref<platform::Button> _okButton;
    platform::Ref<platform::Button> _cancelButton;
    platform::Ref<platform::Button> _closeButton;
    Action _okCallback;
    Action _cancelCallback;

private:
    void Close();
};
