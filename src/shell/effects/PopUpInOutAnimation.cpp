/*
 * Opens and closes a popup with chained scale and fade tweens. An opening starts from scale 0 and
 * a clear backdrop, locks the buttons, and unlocks them in Finish once the scale has settled.
 * Closing fades the backdrop, then shrinks the popup, then runs the callback. The completions hold
 * a Ref to the popup and test it before use.
 */
#include "shell/effects/PopUpInOutAnimation.h"

#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Tween.h"
#include "shell/effects/ButtonEffect.h"

#include <glm/glm.hpp>

void PopUpInOutAnimation::BackdropAlpha(float alpha) {
    if (platform::Graphic* backdrop = _raycastImage.Get()) backdrop->SetAlpha(alpha);
}

void PopUpInOutAnimation::SetButtonsInteractable(bool interactable) {
    if (platform::Button* next = _nextButton.Get()) next->SetInteractable(interactable);
    if (platform::Button* back = _backButton.Get()) back->SetInteractable(interactable);
}

// Both openings end here; the next button's shine, if it has one, is started with a 0.5 s delay.
void PopUpInOutAnimation::Finish() {
    if (platform::Button* next = _nextButton.Get()) {
        next->SetInteractable(true);
        if (auto* shine = next->GetComponentInChildren<ButtonEffect>()) shine->StartAnimation(NextButtonShineDelay);
    }
    if (platform::Button* back = _backButton.Get()) back->SetInteractable(true);
}

void PopUpInOutAnimation::PopUpInAnimmation() {
    BackdropAlpha(0.0f);
    if (platform::Graphic* backdrop = _raycastImage.Get()) platform::Tween::Fade(backdrop, _alpha, ScaleTime);
    transform()->SetLocalScale(glm::vec3(0.0f));
    platform::Ref<PopUpInOutAnimation> self(this);
    platform::Tween::Scale(transform(), 1.0f, ScaleTime).OnComplete([self] {
        if (self) self->Finish();
    });
    SetButtonsInteractable(false);
}

void PopUpInOutAnimation::PopUpInAnimmation(Action bounceCallback) {
    _bounceCallback = std::move(bounceCallback);
    BackdropAlpha(0.0f);
    transform()->SetLocalScale(glm::vec3(0.0f));
    platform::Ref<PopUpInOutAnimation> self(this);
    // The backdrop stays clear until the overshoot is reached, whereas the plain opening fades it
    // in along with the scale.
    platform::Tween::Scale(transform(), Overshoot, ScaleTime).OnComplete([self] {
        if (!self) return;
        if (platform::Graphic* backdrop = self->_raycastImage.Get())
            platform::Tween::Fade(backdrop, self->_alpha, BackdropAfterOvershootTime);
        if (self->_bounceCallback) {
            // A copy is called because the callback may open the popup again and so assign the
            // member while it is still running.
            Action callback = self->_bounceCallback;
            callback();
        }
        // The callback may have destroyed the popup, so the reference is tested again.
        if (!self) return;
        platform::Tween::Scale(self->transform(), 1.0f, SettleTime).OnComplete([self] {
            if (self) self->Finish();
        });
    });
    SetButtonsInteractable(false);
}

void PopUpInOutAnimation::PopUpOutAnimation(Action callback) {
    _callBack = std::move(callback);
    platform::Ref<PopUpInOutAnimation> self(this);
    // Shared by both closing paths, so the shrink starts after the same 0.1125 s with or without a
    // backdrop.
    auto scaleOut = [self] {
        if (!self) return;
        platform::Tween::Scale(self->transform(), 0.0f, ScaleTime).OnComplete([self] {
            if (self && self->_callBack) {
                Action done = self->_callBack;
                done();
            }
        });
    };
    platform::Graphic* backdrop = _raycastImage.Get();
    if (!backdrop) {
        // No backdrop to fade: the scale waits as long as the fade would have.
        platform::Tween::DelayedCall(FadeOutTime, scaleOut);
        return;
    }
    // Starts the fade from the open opacity, whatever value the backdrop had reached.
    backdrop->SetAlpha(_alpha);
    platform::Tween::Fade(backdrop, 0.0f, FadeOutTime).OnComplete(scaleOut);
}
