/*
 * Asks a yes/no question and runs the callback that the opener sent for the chosen answer. Awake
 * finds or builds the parts, OnEnable wires the buttons, and Show stores the text and callbacks of
 * the current question. A click first plays an animation, whose end leads to Answer; there
 * IsActive is cleared, so that one showing gives one answer.
 */
#include "routine/AudioPopup.h"

#include "platform/ui/LocalizedLabel.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/locale/Localization.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

void AudioPopup::Awake() {
    platform::GameObject* panel = ViewParts::Child(gameObject(), PanelName);
    _animation = ViewParts::On<PopUpInOutAnimation>(panel);
    _text = ViewParts::Part<platform::Text>(panel, TextName);
    // Yes is built only when the view has none, and its shine is added along with it; a Yes that
    // is already there keeps its own parts.
    if (!panel->FindChild(YesName)) {
        auto* yes = ViewBuilder::BouncyButton(YesName, panel);
        auto* shine = ViewBuilder::Picture("Shine", yes->gameObject());
        yes->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    }
    if (!panel->FindChild(NoName)) ViewBuilder::BouncyButton(NoName, panel);
    _yesButton = ViewParts::Part<platform::Button>(panel, YesName);
    _noButton = ViewParts::Part<platform::Button>(panel, NoName);
    ScreenBase::Awake();
}

void AudioPopup::OnEnable() {
    ScreenBase::OnEnable();
    // The listeners hold a Ref instead of a bare pointer and test it when clicked, because they
    // may outlive the popup.
    platform::Ref<AudioPopup> self(this);
    if (auto* no = _noButton.Get()) no->onClick.AddListener([self] {
        if (self) self->OnNoClicked();
    });
    if (auto* yes = _yesButton.Get()) yes->onClick.AddListener([self] {
        if (self) self->OnYesClicked();
    });
}

void AudioPopup::OnDisable() {
    ScreenBase::OnDisable();
    if (auto* no = _noButton.Get()) no->onClick.RemoveAllListeners();
    if (auto* yes = _yesButton.Get()) yes->onClick.RemoveAllListeners();
}

void AudioPopup::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // A signal meant for another screen must not replace this question's text and callbacks.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (_text) platform::LocalizedLabel::Bind(_text, gotoScreenSignal.Text);
    _yesCallback = gotoScreenSignal.ConfirmCallback;
    _noCallback = gotoScreenSignal.CancelCallback;
    if (_animation) _animation->PopUpInAnimmation();
    if (auto* shine = _yesButton ? _yesButton->GetComponent<ButtonEffect>() : nullptr) shine->RestartAnimation(ShineDelay);
}

void AudioPopup::OnYesClicked() {
    if (!IsActive) return;
    platform::Ref<AudioPopup> self(this);
    ViewBuilder::Bounce(_yesButton.Get(), [self] {
        if (self) self->YesButtonCallback();
    });
}

void AudioPopup::OnNoClicked() {
    if (!IsActive) return;
    platform::Ref<AudioPopup> self(this);
    // No plays the panel's way out before it answers; without an animation the answer runs at
    // once.
    auto next = [self] {
        if (self) self->AnimationCallbackNext();
    };
    if (_animation)
        _animation->PopUpOutAnimation(next);
    else
        next();
}

void AudioPopup::Answer(const Action& callback) {
    if (!IsActive) return;
    // Cleared before the callback, so an answer still waiting on its animation, such as a yes
    // clicked just before a no, stops at the check above.
    IsActive = false;
    // The parameter refers to a stored callback, which Show overwrites if the answer opens this
    // popup again; the copy keeps the running one alive.
    Action run = callback;
    if (run) run();
    PlayHideAnimation(true);
}

void AudioPopup::YesButtonCallback() { Answer(_yesCallback); }
void AudioPopup::AnimationCallbackNext() { Answer(_noCallback); }
