#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIView.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"


// The birthday popup: OK runs the opener's callback, then goes home. The app asks with the
// birthday sheet instead; this works whenever a signal names it.
class HappyBirthday : public ScreenBase {
public:
    static HappyBirthday* Build(platform::GameObject& view);

    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    // The OK button's action: bounce, then close and go to Home.
    void OkClicked();

    platform::Button* OkButton() const { return _okButton.Get(); }
    platform::UIView* SimpleView() const { return _simpleView.Get(); }

private:
    void OkClickedCallback();
    void ClosePopUp();

    platform::Ref<platform::UIView> _simpleView;
    platform::Ref<platform::Button> _okButton;
    Action _okCallback;
};
