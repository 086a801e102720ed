/*
 * Builds the popup's view and OK button, keeps the opener's callback from the signal, and runs it
 * once the button's bounce has finished. IsActive gates the clicks: ClosePopUp clears it, and
 * later clicks are ignored.
 */
#include "shell/screens/HappyBirthday.h"

#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIView.h"
#include "shell/screens/ViewBuilder.h"

HappyBirthday* HappyBirthday::Build(platform::GameObject& view) {
    auto* popup = view.AddComponent<HappyBirthday>();
    popup->_simpleView = ViewBuilder::Container("SimpleView", &view);
    popup->_okButton = ViewBuilder::BouncyButton("Ok", popup->_simpleView->gameObject());
    platform::Ref<HappyBirthday> self(popup);
    popup->_okButton->onClick.AddListener([self] {
        if (self) self->OkClicked();
    });
    return popup;
}

void HappyBirthday::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // A signal for another screen must not replace the kept callback.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _okCallback = gotoScreenSignal.ConfirmCallback;
    if (auto* view = _simpleView.Get()) {
        // Hiding first makes Show start from the hidden state.
        view->InstantHide();
        view->Show();
    }
}

void HappyBirthday::OkClicked() {
    if (!IsActive) return;
    platform::Ref<HappyBirthday> self(this);
    ViewBuilder::Bounce(_okButton.Get(), [self] {
        if (self) self->OkClickedCallback();
    });
}

void HappyBirthday::OkClickedCallback() { ClosePopUp(); }

void HappyBirthday::ClosePopUp() {
    // Cleared before the callback, so a click arriving while it runs does nothing.
    IsActive = false;
    if (auto callback = _okCallback) callback();
    PlayHideAnimation(true);
    GoToScreen(ScreenName::Home, ScreenName::HappyBirthday);
}
