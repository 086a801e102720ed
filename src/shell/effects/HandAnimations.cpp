/*
 * Plays a tap hint by tweening one hand transform and the pictures found under it in Awake. On a
 * tap the finger shrinks and springs back while the other pictures grow and fade. Hiding is a
 * chain: DisableHand waits, HideHand fades the pictures, and ResetHand parks the hand and makes
 * the finger opaque again for the next showing.
 */
#include "shell/effects/HandAnimations.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Tween.h"

void HandAnimations::Awake() {
    _hand = transform();
    for (platform::Image* picture : gameObject()->GetComponentsInChildren<platform::Image>())
        _fingerCircles.emplace_back(picture);
    Park();
    for (const auto& picture : _fingerCircles) {
        if (!picture || IsFinger(*picture)) continue;
        picture->SetAlpha(1.0f);
        // Scale 0 keeps a circle out of sight although its alpha is 1.
        picture->transform()->SetLocalScale(glm::vec3(0.0f));
    }
}

void HandAnimations::Park() {
    if (!_hand) return;
    glm::vec3 local = _hand->localPosition();
    _hand->SetLocalPosition({ParkedX, local.y, local.z});
}

void HandAnimations::MoveHandToOriginalPosition(Action afterMoveCallback) {
    (void)afterMoveCallback;
    if (!_hand || !_originalPosition) return;
    platform::Tween::MoveX(_hand.Get(), _originalPosition->position().x, _movePeriod);
}

void HandAnimations::ClickAnimation(Action clickCallback) {
    // There is one slot for the callback, so a tap begun before the previous finger release
    // replaces the earlier callback.
    _clickCallback = std::move(clickCallback);
    for (const auto& picture : _fingerCircles) {
        if (!picture) continue;
        if (IsFinger(*picture)) {
            // The press takes half the period and the release a quarter: 0.225 s and 0.1125 s of
            // the default 0.45 s.
            platform::Tween::Scale(picture->transform(), PressedScale, _clickPeriod / 2.0f).OnComplete([this] {
                FingerDefault();
            });
            continue;
        }
        // An expanding ring that vanishes.
        picture->SetAlpha(1.0f);
        platform::Tween::Fade(picture.Get(), 0.0f, _clickPeriod);
        picture->transform()->SetLocalScale(glm::vec3(0.0f));
        platform::Tween::Scale(picture->transform(), 1.0f, _clickPeriod);
    }
}

void HandAnimations::FingerDefault() {
    // The finger is taken by position here, not by name, which is why it has to be the last
    // picture.
    if (_fingerCircles.empty() || !_fingerCircles.back()) return;
    platform::Tween::Scale(_fingerCircles.back()->transform(), 1.0f, _clickPeriod / 4.0f);
    // Runs as the release tween starts, not when it ends.
    if (_clickCallback) _clickCallback();
}

void HandAnimations::DisableHand(float hideAfter) {
    for (const auto& picture : _fingerCircles) {
        if (!picture || IsFinger(*picture)) continue;
        picture->SetAlpha(0.0f);
        picture->transform()->SetLocalScale(glm::vec3(0.0f));
    }
    if (!_hand) return;
    // A timer on the hand's own tweens: the z scale is already 1.
    platform::Tween::ScaleZ(_hand.Get(), 1.0f, hideAfter).OnComplete([this] { HideHand(); });
}

void HandAnimations::HideHand() {
    for (const auto& picture : _fingerCircles)
        if (picture) platform::Tween::Fade(picture.Get(), 0.0f, _hidePeriod).OnComplete([this] { ResetHand(); });
}

// Runs once per picture; harmless to repeat.
void HandAnimations::ResetHand() {
    Park();
    // The circles stay at alpha 0 until the next tap sets them back to 1.
    for (const auto& picture : _fingerCircles)
        if (picture && IsFinger(*picture)) picture->SetAlpha(1.0f);
}
