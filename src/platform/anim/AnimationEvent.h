#pragma once
#include <string>

namespace platform {

// A call that a clip makes at a point of its timeline: the named method with its arguments.
struct AnimationEvent {
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;
    float time = 0.0f; // seconds into the clip
    std::string stateName;
    int layerIndex = 0;
};

} // namespace platform
