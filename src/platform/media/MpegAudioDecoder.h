#pragma once
#include "platform/media/AudioClip.h"

#include <string>

namespace platform {

// Decodes a whole MPEG audio file held in memory (libmpg123) into float samples.
class MpegAudioDecoder {
public:
    // A clip of length 0 when the bytes hold no decodable audio; errorText then says why.
    static AudioClip Decode(const std::string& bytes, std::string& errorText);
};

} // namespace platform
