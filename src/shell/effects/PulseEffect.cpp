/*
 * Checks the scale each frame and, when no swing is running, starts one towards the opposite end.
 * The plain and smooth pulses have their own flags and tweens but scale the same transform. Start
 * must have stored that transform, or no swing begins.
 */
#include "shell/effects/PulseEffect.h"

#include "platform/ui/Tween.h"

namespace {

// Being squared, this accepts a difference of up to about 0.00001 in scale.
constexpr float SameScale = 1e-10f; // squared distance

} // namespace

void PulseEffect::Start() { _buttonTransform = transform(); }

bool PulseEffect::At(float x, float y) const {
    const platform::Transform* target = _buttonTransform.Get();
    if (!target) return false;
    const glm::vec3 scale = target->localScale();
    // Both vectors get z 1, so z cancels out and only x and y are compared.
    const glm::vec3 difference = glm::vec3(scale.x, scale.y, 1.0f) - glm::vec3(x, y, 1.0f);
    return glm::dot(difference, difference) < SameScale;
}

void PulseEffect::SwingTo(Swing& swing, float x, float y) {
    platform::Transform* target = _buttonTransform.Get();
    if (!target) return;
    swing.x = platform::Tween::ScaleX(target, x, _pulsePeriod);
    swing.y = platform::Tween::ScaleY(target, y, _pulsePeriod);
}

void PulseEffect::Update() {
    // A swing's tweens only start counting next frame; until they end no new swing starts.
    if (_pulse && !_swing.Running()) {
        // With the defaults, rest (1, 1) leads to (1, 0.85), then (0.95, 1), then back to (1,
        // 0.85).
        if (At(pulseXMax, pulseYMin)) SwingTo(_swing, pulseXMin, pulseYMax);
        else if (At(pulseXMin, pulseYMax)) SwingTo(_swing, pulseXMax, pulseYMin);
        else if (At(pulseXMax, pulseYMax)) SwingTo(_swing, pulseXMax, pulseYMin);
    }
    if (_pulseSmooth && !_smoothSwing.Running()) {
        if (At(pulseSmoothXMax, pulseSmoothYMin)) SwingTo(_smoothSwing, pulseSmoothXMin, pulseSmoothYMax);
        else if (At(pulseSmoothXMin, pulseSmoothYMax)) SwingTo(_smoothSwing, pulseSmoothXMax, pulseSmoothYMin);
        else if (At(1.0f, 1.0f)) PulseSmoothStart();
    }
}

void PulseEffect::PulseSmoothStart() { SwingTo(_smoothSwing, pulseSmoothXMax, pulseSmoothYMin); }

// Acts on the plain pulse only; the smooth flag and its swing are left as they are.
void PulseEffect::StopPulse() {
    _pulse = false;
    // The swing on its way would carry the scale off the rest point again.
    _swing.Kill();
    if (platform::Transform* target = _buttonTransform.Get()) {
        glm::vec3 scale = target->localScale();
        target->SetLocalScale(glm::vec3(pulseXMax, pulseYMax, scale.z));
    }
}
