#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"

// An endless heart beat: a first swell from nothing, then swell, return and rest, for ever.
class HeartBeating : public platform::Component {
public:
    void StartBeating(float delay);

    float _beat = 1.2f;          // the beat scale
    float _startBeatTime = 0.5f; // time of the first swell
    float _time = 0.2f;          // time of a swell and of a return
    float _pause = 0.6f;         // rest between beats

private:
    platform::Coroutine Co_Beat(float delay);
};
