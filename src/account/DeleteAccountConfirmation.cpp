/*
 * Asks for a last yes or no in a popup and runs one of two callbacks taken from the signal that
 * opened it. Awake builds the view once, OnEnable and OnDisable attach and drop the taps, and Show
 * stores the callbacks. All three buttons end in Close, and the close button runs no callback.
 */
#include "account/DeleteAccountConfirmation.h"

#include "account/PageViews.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIView.h"
#include "shell/screens/ViewBuilder.h"

void DeleteAccountConfirmation::Awake() {
    ScreenBase::Awake();
    if (_simpleView) return;
    _simpleView = ViewBuilder::Container(SimpleViewName, gameObject());
    platform::GameObject* panel = _simpleView->gameObject();
    _okButton = PageViews::Button(OkName, "DeleteAccountConfirmation/Ok", panel);
    _cancelButton = PageViews::Button(CancelName, "DeleteAccountConfirmation/Cancel", panel);
    _closeButton = PageViews::Button(CloseName, "Common/CLOSE", panel);
}

void DeleteAccountConfirmation::OnEnable() {
    ScreenBase::OnEnable();
    PageViews::OnTap(*this, _okButton.Get(), [this] { OnOkClicked(); });
    PageViews::OnTap(*this, _cancelButton.Get(), [this] { OnCancelClicked(); });
    PageViews::OnTap(*this, _closeButton.Get(), [this] { OnCloseClicked(); });
}

void DeleteAccountConfirmation::OnDisable() {
    ScreenBase::OnDisable();
    for (auto* button : {_okButton.Get(), _cancelButton.Get(), _closeButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

void DeleteAccountConfirmation::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // A signal for another screen stops here; otherwise its callbacks would replace the ones this
    // popup still needs.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _okCallback = gotoScreenSignal.ConfirmCallback;
    _cancelCallback = gotoScreenSignal.CancelCallback;
    if (auto* view = _simpleView.Get()) {
        // Hidden at once first, so that Show starts from the hidden state even if the view was
        // left visible.
        view->InstantHide();
        view->Show();
    }
}

void DeleteAccountConfirmation::OnOkClicked() {
    platform::Ref<DeleteAccountConfirmation> self(this);
    ViewBuilder::Bounce(_okButton.Get(), [self] {
        if (!self) return;
        // Called through a local copy, which stays intact even if the callback leads to
        // _okCallback being reassigned.
        if (Action ok = self->_okCallback) ok();
        self->Close();
    });
}

void DeleteAccountConfirmation::OnCancelClicked() {
    if (Action cancel = _cancelCallback) cancel();
    Close();
}

void DeleteAccountConfirmation::OnCloseClicked() { Close(); }

void DeleteAccountConfirmation::Close() {
    IsActive = false;
    PlayHideAnimation(true);
}
