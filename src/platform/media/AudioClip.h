#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A decoded sound. Length is in seconds; a clip that failed to decode has length 0.
struct AudioClip {
    std::string Name;
    float Length = 0.0f;
    int SampleRate = 0;
    int Channels = 0;
    std::vector<std::int16_t> Samples; // interleaved, signed 16 bit as decoded: half the room of floats

    bool IsValid() const { return Length > 0.0f; }
};

} // namespace platform
