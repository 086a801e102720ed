/*
 * Pulses a star through tween completions: StartScale waits, then Grow and Shrink call each other.
 * The tweens all belong to the star's transform, so one kill on it breaks the chain at whatever
 * stage it is.
 */
#include "shell/effects/StarScaleInScaleOut.h"

#include "platform/ui/Tween.h"

void StarScaleInScaleOut::Awake() {
    _star = transform();
    DefaultState();
}

void StarScaleInScaleOut::DefaultState() {
    if (_star) _star->SetLocalScale(glm::vec3(0.0f));
}

void StarScaleInScaleOut::StartScale(float delay) {
    if (!_star) return;
    platform::Tween::Kill(_star.Get());
    _star->SetLocalScale(glm::vec3(0.0f));
    // The wait is a tween of the star from 0 to 0.
    platform::Tween::Scale(_star.Get(), 0.0f, delay).OnComplete([this] { Grow(); });
}

void StarScaleInScaleOut::Grow() {
    // Growing and shrinking take _scaleTime each, so the default 0.5 gives one pulse a second.
    if (_star) platform::Tween::Scale(_star.Get(), PeakScale, _scaleTime).OnComplete([this] { Shrink(); });
}

void StarScaleInScaleOut::Shrink() {
    if (_star) platform::Tween::Scale(_star.Get(), 0.0f, _scaleTime).OnComplete([this] { Grow(); });
}

void StarScaleInScaleOut::StopAnimation() {
    if (!_star) return;
    platform::Tween::Kill(_star.Get());
    _star->SetLocalScale(glm::vec3(0.0f));
}
