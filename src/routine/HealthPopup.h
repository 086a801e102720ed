#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/UIView.h"
#include "shell/screens/ScreenBase.h"

#include <string>

// A plain OK / Cancel question about the health-data permission; nothing in the app opens it
// by itself (the overview asks with the bottom sheet), a guide destination or a button can.
class HealthPopup : public ScreenBase {
public:
    inline static const std::string OkName = "Ok";
    inline static const std::string CancelName = "Cancel";

    static HealthPopup* Build(platform::GameObject& view);

    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    // Bounce, then the confirm callback.
    void OnOkClicked();
    // At once, the cancel callback.
    void OnCancelClicked();
    void ClosePopUp();

    platform::Button* OkButton() const { return _okButton.Get(); }
    platform::Button* CancelButton() const { return _cancelButton.Get(); }
    platform::UIView* SimpleView() const { return _simpleView.Get(); }

private:
    void OkClickedCallback();

    platform::Ref<platform::UIView> _simpleView;
    platform::Ref<platform::Button> _okButton;
    platform::Ref<platform::Button> _cancelButton;
    Action _okCallback;
    Action _cancelCallback;
};
