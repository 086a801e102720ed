/*
 * Builds and runs the two filter explanations, which share one layout and one way of closing. Show
 * stores the signal's confirm callback and brings the panel up again; got-it, close and back all
 * end in ClosePopUp, which runs the callback and hides the popup. The button listeners are added
 * in OnEnable and removed in OnDisable.
 */
#include "routine/FilterInfoPopup.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIView.h"
#include "shell/screens/ViewBuilder.h"

void FilterInfoPopup::BuildInto(FilterInfoPopup& popup, platform::GameObject& view) {
    popup._simpleView = ViewBuilder::Container("View", &view);
    auto* panel = popup._simpleView->gameObject();
    ViewBuilder::Label("Text", panel);
    popup._gotItButton = ViewBuilder::BouncyButton(GotItName, panel);
    popup._closeButton = ViewBuilder::BouncyButton(CloseName, panel);
}

PosesInfoPopup* PosesInfoPopup::Build(platform::GameObject& view) {
    auto* popup = view.AddComponent<PosesInfoPopup>();
    BuildInto(*popup, view);
    return popup;
}

JointsInfoPopup* JointsInfoPopup::Build(platform::GameObject& view) {
    auto* popup = view.AddComponent<JointsInfoPopup>();
    BuildInto(*popup, view);
    return popup;
}

void FilterInfoPopup::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<FilterInfoPopup> self(this);
    if (auto* gotIt = _gotItButton.Get()) gotIt->onClick.AddListener([self] {
        if (self) self->GotItClicked();
    });
    if (auto* close = _closeButton.Get()) close->onClick.AddListener([self] {
        if (self) self->ClosePopUp();
    });
}

void FilterInfoPopup::OnDisable() {
    ScreenBase::OnDisable();
    if (auto* gotIt = _gotItButton.Get()) gotIt->onClick.RemoveAllListeners();
    if (auto* close = _closeButton.Get()) close->onClick.RemoveAllListeners();
}

void FilterInfoPopup::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // A signal for another screen still reaches the base class, but must not replace the callback
    // stored here.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _okCallback = gotoScreenSignal.ConfirmCallback;
    if (auto* view = _simpleView.Get()) {
        // Hidden first, so that Show starts from the hidden state even if the view was left
        // visible.
        view->Hide(true);
        view->Show();
    }
}

void FilterInfoPopup::GotItClicked() {
    if (!IsActive) return;
    platform::Ref<FilterInfoPopup> self(this);
    ViewBuilder::Bounce(_gotItButton.Get(), [self] {
        // The popup may be closed while the button bounces; ClosePopUp then returns at its
        // IsActive test and the callback does not run twice.
        if (self) self->GotItClickedCallback();
    });
}

void FilterInfoPopup::GotItClickedCallback() { ClosePopUp(); }

void FilterInfoPopup::ClosePopUp() {
    if (!IsActive) return;
    // Cleared before the callback runs, so a callback that leads back here returns at the test
    // above.
    IsActive = false;
    auto callback = std::move(_okCallback);
    // Emptied explicitly, since a move alone need not leave the member empty.
    _okCallback = nullptr;
    if (callback) callback();
    PlayHideAnimation(true);
}
