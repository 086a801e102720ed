#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIView.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"


// The notifications question as a popup: OK and cancel run the opener's callbacks, close runs
// none. The app asks with the notifications sheet instead; this works whenever a signal names it.
class PushNotificationsPopup : public ScreenBase {
public:
    static PushNotificationsPopup* Build(platform::GameObject& view);

    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    // Bounce, then the confirm callback and close.
    void OnOkClicked();
    // At once: the cancel callback and close.
    void OnCancelClicked();
    // Closes without a callback.
    void ClosePopUp();

    platform::Button* OkButton() const { return _okButton.Get(); }
    platform::Button* CancelButton() const { return _cancelButton.Get(); }
    platform::Button* CloseButton() const { return _closeButton.Get(); }

private:
    void OkClickedCallback();

    platform::Ref<platform::UIView> _simpleView;
    platform::Ref<platform::Button> _okButton;
    platform::Ref<platform::Button> _cancelButton;
    platform::Ref<platform::Button> _closeButton;
    Action _okCallback;
    Action _cancelCallback;
};
