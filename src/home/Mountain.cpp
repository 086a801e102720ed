/*
 * Runs a popup whose claim button calls the opener's callback once and then hides the screen.
 * Awake completes whatever parts are not already assigned, enabling and disabling attach and
 * detach the claim click, and Show stores the callback and starts the pop-in, which in turn starts
 * the clouds.
 */
#include "home/Mountain.h"

#include "home/CloudAnimation.h"
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

void Mountain::Awake() {
    ScreenBase::Awake();
    platform::GameObject* panel = ViewParts::Child(gameObject(), PanelName);
    if (!_animation) _animation = ViewParts::On<PopUpInOutAnimation>(panel);
    if (!_claimButton) {
        platform::GameObject* existing = panel->FindChild(ClaimButtonName);
        _claimButton = existing && existing->GetComponent<platform::Button>()
                           ? existing->GetComponent<platform::Button>()
                           : ViewBuilder::BouncyButton(ClaimButtonName, panel);
    }
    if (_clouds.empty()) {
        platform::GameObject* clouds = ViewParts::Child(panel, CloudsName);
        // The anchors work out as (700, -300) for i = 1, (-700, 0) for i = 2 and (700, 300) for i
        // = 3.
        for (int i = 1; i <= CloudCount; ++i) {
            const std::string number = std::to_string(i);
            platform::GameObject* anchor = ViewParts::Child(clouds, AnchorName + number);
            // Each cloud starts at its own side and height.
            static_cast<platform::RectTransform*>(anchor->transform())
                ->SetAnchoredPosition({i % 2 == 0 ? -700.0f : 700.0f, 300.0f * static_cast<float>(i - 2)});
            auto* cloud = ViewParts::Part<CloudAnimation>(clouds, CloudName + number);
            if (!cloud->_cloudAnchor) cloud->_cloudAnchor = anchor->transform();
            _clouds.emplace_back(cloud);
        }
    }
    // Needs both the animation and the claim button, so it comes after they are found or built.
    _animation->SetNextButton(_claimButton.Get());
}

void Mountain::OnEnable() {
    ScreenBase::OnEnable();
    if (auto* claim = _claimButton.Get()) {
        platform::Ref<Mountain> self(this);
        // The claim waits for the button's bounce; the Ref is tested again afterwards because the
        // popup may be gone by then.
        claim->onClick.AddListener([self] {
            if (self) ViewBuilder::Bounce(self->_claimButton.Get(), [self] {
                    if (self) self->OnBackClicked();
                });
        });
    }
}

void Mountain::OnDisable() {
    ScreenBase::OnDisable();
    // Pairs with OnEnable, so enabling the popup again does not stack a second claim.
    if (auto* claim = _claimButton.Get()) claim->onClick.RemoveAllListeners();
}

void Mountain::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // Signals for other screens go to the base class but must not replace the callback or restart
    // the animation.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _yesCallback = gotoScreenSignal.ConfirmCallback;
    // Clouds are switched off before the pop-in and started from its callback.
    for (auto& cloud : _clouds)
        if (auto* drift = cloud.Get()) drift->gameObject()->SetActive(false);
    if (auto* animation = _animation.Get()) {
        platform::Ref<Mountain> self(this);
        animation->PopUpInAnimmation([self] {
            if (!self) return;
            for (auto& cloud : self->_clouds)
                if (auto* drift = cloud.Get()) drift->StartAnimation();
        });
    }
}

void Mountain::OnBackClicked() {
    // One claim per showing.
    if (!IsActive) return;
    // Cleared before the callback runs, so a click or call made from inside it stops at the check
    // above.
    IsActive = false;
    if (_yesCallback) {
        // Calling a copy keeps the function alive even if the callback leads to a new Show that
        // overwrites _yesCallback.
        Action callback = _yesCallback;
        callback();
    }
    PlayHideAnimation(true);
}
