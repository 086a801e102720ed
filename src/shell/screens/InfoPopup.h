#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

class PopUpInOutAnimation;

// The generic information popup: an optional header, a text, OK and cancel, each running the
// opener's callback before the popup hides.
class InfoPopup : public ScreenBase {
public:
    // Adds the popup to its screen object and builds its views.
    static InfoPopup* Build(platform::GameObject& view);

    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    // Bounce, then close with the confirm callback.
    void OnOkClicked();
    // At once: close with the cancel callback.
    void OnCancelCallback();

    platform::Button* OkButton() const { return _okButton.Get(); }
    platform::Button* CancelButton() const { return _cancelButton.Get(); }
    platform::Text* Header() const { return _header.Get(); }
    platform::Text* Text() const { return _text.Get(); }

private:
    void OnOkCallback();
    void AfterPopUp();

    platform::Ref<platform::Button> _cancelButton;
    platform::Ref<platform::Button> _okButton;
    platform::Ref<platform::Text> _header;
    platform::Ref<platform::Text> _text;
    platform::Ref<PopUpInOutAnimation> _animation;
    Action _okCallback;
    Action _cancelCallback;
};
