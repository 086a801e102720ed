/*
 * Offers three ways on from a deletion warning: feedback, home, or the confirmation popup. Each
 * tap goes through Leave, which plays the pop-out and only then navigates. The opener's confirm
 * action arrives in Show, waits in _yesCallback and is handed to the confirmation, so this screen
 * does not run it itself.
 */
#include "account/DeleteAccountWarning.h"

#include "account/PageViews.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/screens/ViewParts.h"

void DeleteAccountWarning::Awake() {
    ScreenBase::Awake();
    if (_animation) return;
    platform::GameObject* panel = ViewParts::Child(gameObject(), PanelName);
    _animation = ViewParts::On<PopUpInOutAnimation>(panel);
    _feedbackButton = PageViews::Button(FeedbackName, "DeleteAccountWarning/Feedback", panel);
    _noButton = PageViews::Button(NoName, "DeleteAccountWarning/No", panel);
    _yesButton = PageViews::Button(YesName, "DeleteAccountWarning/Yes", panel);
}

void DeleteAccountWarning::OnEnable() {
    ScreenBase::OnEnable();
    PageViews::OnBouncedTap(*this, _feedbackButton.Get(), [this] {
        Leave([this] { GoToScreen(::ScreenName::Feedback, ::ScreenName::DeleteAccountWarning); });
    });
    PageViews::OnBouncedTap(*this, _noButton.Get(), [this] {
        Leave([this] { GoToScreen(::ScreenName::Home, ::ScreenName::DeleteAccountWarning); });
    });
    PageViews::OnBouncedTap(*this, _yesButton.Get(), [this] {
        Leave([this] {
            // Copied so that the popup's action holds the callback itself and depends neither on
            // this screen nor on a later Show that replaces _yesCallback.
            Action yes = _yesCallback;
            ShowPopup(
                ::ScreenName::DeleteAccountConfirmation,
                [yes] {
                    // An opener without a confirm action leaves this empty, and OK then just
                    // closes the confirmation.
                    if (yes) yes();
                },
                nullptr, "");
        });
    });
}

void DeleteAccountWarning::OnDisable() {
    ScreenBase::OnDisable();
    for (auto* button : {_feedbackButton.Get(), _noButton.Get(), _yesButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

void DeleteAccountWarning::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _yesCallback = gotoScreenSignal.ConfirmCallback;
    if (auto* animation = _animation.Get()) animation->PopUpInAnimmation();
}

// Without an animation, then runs at once. Either way it is dropped if this screen is gone, which
// matters because the actions passed in capture this.
void DeleteAccountWarning::Leave(Action then) {
    platform::Ref<DeleteAccountWarning> self(this);
    auto next = [self, then] {
        if (self && then) then();
    };
    if (auto* animation = _animation.Get())
        animation->PopUpOutAnimation(next);
    else
        next();
}
