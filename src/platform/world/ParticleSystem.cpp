/*
 * Ages, drops and emits particles once per Update, storing nothing but each one's age.
 */
#include "platform/world/ParticleSystem.h"

#include "platform/runtime/Time.h"

#include <algorithm>

namespace platform {

void ParticleSystem::Play() {
    // Playing again while emitting must not restart the duration.
    if (_emitting) return;
    _emitting = true;
    _elapsed = 0.0f;
    _pending = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
    _emitting = false;
    if (clear) _ages.clear();
}

void ParticleSystem::OnEnable() {
    if (_playOnAwake) Play();
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    for (float& age : _ages) age += dt;
    // Runs before the emitting check so that live particles still die after Stop.
    std::erase_if(_ages, [&](float age) { return age >= _startLifetime; });
    if (!_emitting) return;
    _elapsed += dt;
    _pending += _emissionRate * dt;
    // Carries the fraction over: rate 10 and dt 0.25 give 2.5, so two now and 0.5 kept.
    while (_pending >= 1.0f) {
        _ages.push_back(0.0f);
        _pending -= 1.0f;
    }
    if (!_loop && _elapsed >= _duration) _emitting = false;
}

} // namespace platform
