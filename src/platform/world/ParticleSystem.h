#pragma once
#include "platform/runtime/Component.h"

#include <vector>

namespace platform {

// A headless particle effect: while playing it emits EmissionRate particles a second, each
// living StartLifetime seconds of game time; a non-looping effect stops emitting after Duration.
class ParticleSystem : public Component {
public:
    float emissionRate() const { return _emissionRate; }
    void SetEmissionRate(float perSecond) { _emissionRate = perSecond < 0.0f ? 0.0f : perSecond; }
    float startLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }
    float duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    void Play();
    // Stops emitting; live particles fade out unless clear is set.
    void Stop(bool clear = false);
    void Clear() { _ages.clear(); }

    bool isPlaying() const { return _emitting; }
    bool isEmitting() const { return _emitting; }
    bool isStopped() const { return !_emitting && _ages.empty(); }
    int particleCount() const { return static_cast<int>(_ages.size()); }

    void OnEnable() override;
    void Update() override;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<ParticleSystem>(*this); }

private:
    float _emissionRate = 10.0f;
    float _startLifetime = 1.0f;
    float _duration = 5.0f;
    bool _loop = true;
    bool _playOnAwake = false;
    bool _emitting = false;
    float _elapsed = 0.0f;
    float _pending = 0.0f;
    std::vector<float> _ages;
};

} // namespace platform
