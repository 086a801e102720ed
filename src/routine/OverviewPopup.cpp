/*
 * Runs a small popup from build to close. The panel scales in with the dimming image behind it,
 * and a Done tap bounces the button before the derived class's own step runs. StartClosing is the
 * gate that lets one close through per showing, and Show opens it again for the next. After the
 * close delay Co_Close marks the popup inactive, calls the opener's callback and hides the view.
 */
#include "routine/OverviewPopup.h"

#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForSeconds.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/screens/ViewBuilder.h"

platform::GameObject* OverviewPopup::BuildPanel(platform::GameObject& view) {
    _blur = ViewBuilder::Picture("Blur", &view);
    auto* panel = ViewBuilder::View(PanelName, &view);
    _panel = panel;
    _doneButton = ViewBuilder::BouncyButton(DoneName, panel);
    auto* shine = ViewBuilder::Picture("Shine", _doneButton->gameObject());
    _doneButton->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    _backButton = ViewBuilder::BouncyButton(BackName, panel);
    return panel;
}

void OverviewPopup::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<OverviewPopup> self(this);
    if (auto* done = _doneButton.Get()) done->onClick.AddListener([self] {
        if (self) self->OnDoneClicked();
    });
}

void OverviewPopup::OnDisable() {
    ScreenBase::OnDisable();
    if (auto* done = _doneButton.Get()) done->onClick.RemoveAllListeners();
}

void OverviewPopup::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _closing = false;
    _okCallback = gotoScreenSignal.ConfirmCallback;
}

bool OverviewPopup::StartClosing() {
    // IsActive stays true until Co_Close has waited, so _closing is what turns away a second tap
    // during the bounce and the scale-out.
    if (!IsActive || _closing) return false;
    _closing = true;
    return true;
}

void OverviewPopup::OnDoneClicked() {
    if (!StartClosing()) return;
    BeforeDone();
    platform::Ref<OverviewPopup> self(this);
    ViewBuilder::Bounce(_doneButton.Get(), [self] {
        if (self) self->DoneButtonCallback();
    });
}

void OverviewPopup::PopUpIn() {
    if (auto* panel = _panel.Get()) {
        platform::Tween::Kill(panel->transform());
        panel->transform()->SetLocalScale(glm::vec3(0.0f));
        platform::Tween::Scale(panel->transform(), 1.0f, _scaleTime);
    }
    if (auto* blur = _blur.Get()) {
        platform::Tween::Kill(blur);
        blur->SetAlpha(0.0f);
        // The delay equals the panel's scale time, so the dimming begins when the panel has
        // reached full size.
        platform::Tween::Fade(blur, BlurAlpha, BlurFadeTime).SetDelay(_scaleTime);
    }
    if (auto* done = _doneButton.Get())
        if (auto* shine = done->GetComponent<ButtonEffect>()) shine->StartAnimation(DoneShineDelay);
}

void OverviewPopup::PopUpOut() {
    if (auto* blur = _blur.Get()) {
        platform::Tween::Kill(blur);
        blur->SetAlpha(0.0f);
    }
    if (auto* panel = _panel.Get()) {
        platform::Tween::Kill(panel->transform());
        panel->transform()->SetLocalScale(glm::vec3(1.0f));
        platform::Tween::Scale(panel->transform(), 0.0f, _scaleTime);
    }
    StartCoroutine(Co_Close());
}

platform::Coroutine OverviewPopup::Co_Close() {
    co_await platform::WaitForSeconds(_closeDelay);
    IsActive = false;
    // The callback is copied first, because the call may show this popup again and replace
    // _okCallback while it runs.
    if (auto callback = _okCallback) callback();
    PlayHideAnimation(true);
}
