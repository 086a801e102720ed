/*
 * Asks a question with two answers and runs the callback that belongs to the one chosen. Show
 * stores both callbacks from the signal; OK runs its own after a bounce, Cancel at once, and both
 * then close the popup. IsActive guards each step, so an answer counts only while the popup is
 * open.
 */
#include "routine/HealthPopup.h"

#include "shell/screens/ViewBuilder.h"

HealthPopup* HealthPopup::Build(platform::GameObject& view) {
    auto* popup = view.AddComponent<HealthPopup>();
    popup->_simpleView = ViewBuilder::Container("SimpleView", &view);
    auto* panel = popup->_simpleView->gameObject();
    popup->_okButton = ViewBuilder::BouncyButton(OkName, panel);
    popup->_cancelButton = ViewBuilder::BouncyButton(CancelName, panel);
    // The buttons are bound here once, as a scene would bind them.
    platform::Ref<HealthPopup> self(popup);
    // Build runs before any showing, so showing the popup again adds no second listener; the
    // handlers themselves ignore taps while it is inactive.
    popup->_okButton->onClick.AddListener([self] {
        if (self) self->OnOkClicked();
    });
    popup->_cancelButton->onClick.AddListener([self] {
        if (self) self->OnCancelClicked();
    });
    return popup;
}

void HealthPopup::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _okCallback = gotoScreenSignal.ConfirmCallback;
    _cancelCallback = gotoScreenSignal.CancelCallback;
    if (auto* view = _simpleView.Get()) {
        view->Hide(true);
        view->Show(false);
    }
}

void HealthPopup::OnOkClicked() {
    if (!IsActive) return;
    platform::Ref<HealthPopup> self(this);
    ViewBuilder::Bounce(_okButton.Get(), [self] {
        if (self) self->OkClickedCallback();
    });
}

void HealthPopup::OkClickedCallback() {
    // Tested again after the bounce: Cancel may have closed the popup meanwhile, and both
    // callbacks would otherwise run for one question.
    if (!IsActive) return;
    // The local copy stays alive while it runs, even if a new Show replaces the member.
    if (auto callback = _okCallback) callback();
    ClosePopUp();
}

void HealthPopup::OnCancelClicked() {
    if (!IsActive) return;
    if (auto callback = _cancelCallback) callback();
    ClosePopUp();
}

void HealthPopup::ClosePopUp() {
    // Cleared before the animation, so that taps during it are ignored.
    IsActive = false;
    PlayHideAnimation(true);
}
