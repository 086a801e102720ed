/*
 * Builds a panel with three buttons and ties each to one way of closing. Show stores the opener's
 * callbacks from the signal, and the click handlers run the matching one before they clear
 * IsActive and play the hide animation.
 */
#include "shell/screens/PushNotificationsPopup.h"

#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIView.h"
#include "shell/screens/ViewBuilder.h"

PushNotificationsPopup* PushNotificationsPopup::Build(platform::GameObject& view) {
    auto* popup = view.AddComponent<PushNotificationsPopup>();
    popup->_simpleView = ViewBuilder::Container("SimpleView", &view);
    auto* panel = popup->_simpleView->gameObject();
    popup->_okButton = ViewBuilder::BouncyButton("Ok", panel);
    popup->_cancelButton = ViewBuilder::BouncyButton("Cancel", panel);
    popup->_closeButton = ViewBuilder::BouncyButton("Close", panel);
    // The listeners hold a Ref and test it, so a click after the popup is gone does nothing.
    platform::Ref<PushNotificationsPopup> self(popup);
    popup->_okButton->onClick.AddListener([self] {
        if (self) self->OnOkClicked();
    });
    popup->_cancelButton->onClick.AddListener([self] {
        if (self) self->OnCancelClicked();
    });
    popup->_closeButton->onClick.AddListener([self] {
        if (self) self->ClosePopUp();
    });
    return popup;
}

void PushNotificationsPopup::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // Signals naming other screens go to the base class but must not overwrite the callbacks
    // stored here.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _okCallback = gotoScreenSignal.ConfirmCallback;
    _cancelCallback = gotoScreenSignal.CancelCallback;
    if (auto* view = _simpleView.Get()) {
        // Hidden at once first, so the show animation starts from the hidden state even if the
        // view was still visible.
        view->InstantHide();
        view->Show();
    }
}

void PushNotificationsPopup::OnOkClicked() {
    if (!IsActive) return;
    platform::Ref<PushNotificationsPopup> self(this);
    ViewBuilder::Bounce(_okButton.Get(), [self] {
        if (self) self->OkClickedCallback();
    });
}

void PushNotificationsPopup::OkClickedCallback() {
    // Calls a local copy, so a callback that leads to a new Show, which overwrites the member,
    // does not destroy the function while it runs.
    if (auto callback = _okCallback) callback();
    IsActive = false;
    PlayHideAnimation(true);
}

void PushNotificationsPopup::OnCancelClicked() {
    if (!IsActive) return;
    if (auto callback = _cancelCallback) callback();
    IsActive = false;
    PlayHideAnimation(true);
}

void PushNotificationsPopup::ClosePopUp() {
    if (!IsActive) return;
    IsActive = false;
    PlayHideAnimation(true);
}
