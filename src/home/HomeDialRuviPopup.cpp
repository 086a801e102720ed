/*
 * Shows a yes/no question and runs one of two callbacks supplied by the opening signal. Show
 * stores the callbacks, replays the container's entrance and starts a delayed balloon. Both
 * buttons end in Answer, which runs the chosen callback and then closes the popup, and the next
 * signal for this screen replaces both callbacks.
 */
#include "home/HomeDialRuviPopup.h"

#include "home/BallonAnimation.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "shell/screens/ViewBuilder.h"

HomeDialRuviPopup* HomeDialRuviPopup::Build(platform::GameObject& view) {
    auto* popup = view.AddComponent<HomeDialRuviPopup>();
    popup->_leftContainer = ViewBuilder::Container(ContainerName, &view);
    auto* panel = popup->_leftContainer->gameObject();
    popup->_chibiRuviBalloon = ViewBuilder::View(BalloonName, panel)->AddComponent<BallonAnimation>();
    platform::LocalizedLabel::Bind(ViewBuilder::Label("Text", popup->_chibiRuviBalloon->gameObject()), "HomeDialRuviPopup/Text");
    popup->_yesButton = ViewBuilder::BouncyButton(YesName, panel);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(popup->_yesButton.Get()), "HomeDialRuviPopup/YES");
    popup->_noButton = ViewBuilder::BouncyButton(NoName, panel);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(popup->_noButton.Get()), "HomeDialRuviPopup/NO");
    return popup;
}

void HomeDialRuviPopup::OnEnable() {
    ScreenBase::OnEnable();
    // The listeners capture a Ref and test it at click time instead of holding a bare pointer to
    // the popup.
    platform::Ref<HomeDialRuviPopup> self(this);
    if (auto* yes = _yesButton.Get()) yes->onClick.AddListener([self] {
        if (self) self->OnYesClicked();
    });
    if (auto* no = _noButton.Get()) no->onClick.AddListener([self] {
        if (self) self->OnNoClicked();
    });
}

void HomeDialRuviPopup::OnDisable() {
    ScreenBase::OnDisable();
    // Clears every listener on the button, including any added elsewhere. OnEnable adds them anew,
    // so repeated enabling does not make one click answer twice.
    if (auto* yes = _yesButton.Get()) yes->onClick.RemoveAllListeners();
    if (auto* no = _noButton.Get()) no->onClick.RemoveAllListeners();
}

void HomeDialRuviPopup::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // Signals for other screens reach the base class but leave the stored callbacks and the
    // balloon alone.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _yesAction = gotoScreenSignal.ConfirmCallback;
    _noAction = gotoScreenSignal.CancelCallback;
    if (auto* container = _leftContainer.Get()) {
        container->InstantHide();
        container->Show();
    }
    // A wait left from an earlier showing is dropped, so the balloon starts BalloonWait seconds
    // after the latest one.
    StopCoroutine(_balloonWait);
    _balloonWait = StartCoroutine(Co_StartBalloon());
}

platform::Coroutine HomeDialRuviPopup::Co_StartBalloon() {
    co_await platform::WaitForSeconds(BalloonWait);
    if (auto* balloon = _chibiRuviBalloon.Get()) balloon->StartAnimation(true);
}

void HomeDialRuviPopup::OnYesClicked() { Answer(_yesAction); }

void HomeDialRuviPopup::OnNoClicked() { Answer(_noAction); }

void HomeDialRuviPopup::Answer(const Action& action) {
    // The flag is cleared before the callback runs, so a second press, or a press on the other
    // button, does nothing.
    if (!IsActive) return;
    IsActive = false;
    // The callback runs from a copy, because it may lead back to Show, which overwrites the member
    // that action refers to. An empty callback is skipped and the popup still closes.
    if (Action run = action) run();
    PlayHideAnimation(true);
    if (auto* balloon = _chibiRuviBalloon.Get()) balloon->StopAnimation();
    StopCoroutine(_balloonWait);
}
