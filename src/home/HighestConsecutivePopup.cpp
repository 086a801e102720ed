/*
 * Shows the record number of days and runs the opener's action when it closes. Show fills the
 * labels while the popup is transparent, then has the backdrop captured; OnBackdropCaptured makes
 * the popup visible, plays the entrance and starts the stars once that has ended. These steps
 * finish later through callbacks, so each one carries the number of the opening it belongs to and
 * gives up when _showing has moved on. Both the close button and the back action end in Close.
 */
#include "home/HighestConsecutivePopup.h"

#include "backend/DashboardData.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/screens/BlurHelper.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/effects/StarScaleInScaleOut.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

void HighestConsecutivePopup::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _dashboardData = container.TryResolve<DashboardData>();
}

void HighestConsecutivePopup::Awake() {
    ScreenBase::Awake();
    // Looks up or creates only what is still unset, so references filled in before Awake are kept.
    platform::GameObject* panel = ViewParts::Child(gameObject(), PanelName);
    if (!_animation) _animation = ViewParts::On<PopUpInOutAnimation>(panel);
    if (_stars.empty()) {
        platform::GameObject* stars = ViewParts::Child(panel, "Stars");
        // The scene names count from 1: with StarCount at 3 the children are Star1, Star2 and
        // Star3.
        for (int i = 1; i <= StarCount; ++i)
            _stars.emplace_back(ViewParts::On<StarScaleInScaleOut>(ViewParts::Child(stars, "Star" + std::to_string(i))));
    }
    if (!_highestDaysLabel) _highestDaysLabel = ViewParts::Part<platform::Text>(panel, HighestDaysName);
    if (!_days) _days = ViewParts::Part<platform::Text>(panel, DaysName);
    if (!_closeButton) {
        platform::GameObject* close = panel->FindChild(CloseName);
        platform::Button* button = close ? close->GetComponent<platform::Button>() : nullptr;
        // A missing child and a child without a Button component both lead here, and a complete
        // button with label and shine is built instead.
        if (!button) {
            button = ViewBuilder::BouncyButton(CloseName, panel);
            platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(button), "HighestConsecutivePopup/Close");
            platform::Image* shine = ViewBuilder::Picture("Shine", button->gameObject());
            button->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
        }
        _closeButton = button;
    }
    _animation->SetBackButton(_closeButton.Get());
}

void HighestConsecutivePopup::OnEnable() {
    ScreenBase::OnEnable();
    // The listener holds a Ref rather than a bare this, so a click that arrives after the popup is
    // gone does nothing.
    platform::Ref<HighestConsecutivePopup> self(this);
    if (auto* close = _closeButton.Get()) close->onClick.AddListener([self] {
        if (self) self->OnCloseClicked();
    });
}

void HighestConsecutivePopup::OnDisable() {
    ScreenBase::OnDisable();
    // OnEnable adds a listener each time. Without this removal a popup enabled twice would handle
    // one click twice.
    if (auto* close = _closeButton.Get()) close->onClick.RemoveAllListeners();
}

void HighestConsecutivePopup::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // A signal that names another screen must not touch the labels, the callback or the opening
    // number.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // Takes a new number for this opening. Callbacks still pending from an earlier one hold a
    // smaller number and are ignored.
    const int showing = ++_showing;
    if (auto* group = canvasGroup()) group->SetAlpha(0.0f);
    const int highest = _dashboardData ? _dashboardData->HighestConsecutiveDays : 0;
    // Only values above 1 take the plural: 5 uses "Common/days", while 1 uses "Common/day", and so
    // does 0, the value without data.
    if (auto* label = _days.Get())
        label->SetText(platform::Localization::Get(highest > 1 ? "Common/days" : "Common/day") + "!");
    if (auto* label = _highestDaysLabel.Get()) label->SetText(std::to_string(highest));
    _confirmCallbac = gotoScreenSignal.ConfirmCallback;
    if (auto* close = _closeButton.Get())
        if (auto* shine = close->GetComponent<ButtonEffect>()) shine->RestartAnimation(ShineDelay);
    // Stars left twinkling by an earlier opening are stopped here; they start again only after the
    // entrance animation.
    for (auto& star : _stars)
        if (auto* twinkle = star.Get()) twinkle->StopAnimation();
    platform::Ref<HighestConsecutivePopup> self(this);
    // Without a blur helper there is no capture to wait for, so the next step runs directly.
    // Skipping it would leave the popup at alpha 0.
    if (auto* blur = BlurHelper::BlurInstance.Get()) {
        blur->SetBlurBackgroundScreenShoot([self, showing] {
            if (self) self->OnBackdropCaptured(showing);
        });
    } else {
        OnBackdropCaptured(showing);
    }
}

void HighestConsecutivePopup::OnBackdropCaptured(int showing) {
    // A capture that ends after the popup was closed or opened again does nothing.
    if (showing != _showing || !IsActive) return;
    if (auto* group = canvasGroup()) group->SetAlpha(1.0f);
    auto* animation = _animation.Get();
    if (!animation) return;
    platform::Ref<HighestConsecutivePopup> self(this);
    animation->PopUpInAnimmation([self, showing] {
        // Checked a second time because the popup can be closed while the entrance is still
        // playing.
        if (!self || self->_showing != showing) return;
        for (auto& star : self->_stars)
            if (auto* twinkle = star.Get()) twinkle->StartScale(0.0f);
    });
}

void HighestConsecutivePopup::OnCloseClicked() {
    if (!IsActive) return;
    ViewBuilder::Bounce(_closeButton.Get(), [self = platform::Ref<HighestConsecutivePopup>(this)] {
        if (self) self->Close();
    });
}

void HighestConsecutivePopup::OnBackClicked() {
    if (IsActive) Close();
}

void HighestConsecutivePopup::Close() {
    if (!IsActive) return;
    // Cleared before the callback runs, so a second close request during it returns at the test
    // above. The new number also cancels a pending capture or entrance callback.
    IsActive = false;
    ++_showing;
    // Runs a copy, so a callback that opens the popup again and replaces the member does not
    // destroy the function being executed. An empty action is skipped.
    if (Action confirm = _confirmCallbac) confirm();
    PlayHideAnimation(true);
}
