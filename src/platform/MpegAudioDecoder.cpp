/*
 * Decodes MPEG audio held in memory into interleaved float samples through libmpg123's feed
 * interface. All bytes are fed in one go, read back block by block as 16-bit PCM and scaled to
 * floats at the end. A failure returns a clip without samples and a reason in errorText.
 */
#include "platform/MpegAudioDecoder.h"

#include <mpg123.h>

#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

AudioClip MpegAudioDecoder::Decode(const std::string& bytes, std::string& errorText) {
    // Library setup is done once per process, also when two threads decode for the first time
    // together.
    static std::once_flag initialised;
    std::call_once(initialised, [] { mpg123_init(); });

    AudioClip clip;
    int error = MPG123_OK;
    mpg123_handle* handle = mpg123_new(nullptr, &error);
    if (!handle) {
        errorText = mpg123_plain_strerror(error);
        return clip;
    }
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Fix the output to signed 16 bit so the conversion below has one case.
    mpg123_format_none(handle);
    // No output format is allowed at this point, so each rate the library knows is switched on
    // again, in mono and stereo.
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

    long rate = 0;
    int channels = 0;
    std::vector<std::int16_t> pcm;
    bool failed = mpg123_open_feed(handle) != MPG123_OK ||
                  mpg123_feed(handle, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != MPG123_OK;
    std::vector<unsigned char> buffer(64 * 1024);
    while (!failed) {
        size_t got = 0;
        // A read can deliver samples along with any result, so they are stored before the result
        // is examined.
        int result = mpg123_read(handle, buffer.data(), buffer.size(), &got);
        auto* samples = reinterpret_cast<const std::int16_t*>(buffer.data());
        pcm.insert(pcm.end(), samples, samples + got / sizeof(std::int16_t));
        // Rate and channels stay 0 until the stream's format is announced here; reading then goes
        // on.
        if (result == MPG123_NEW_FORMAT) {
            int encoding = 0;
            mpg123_getformat(handle, &rate, &channels, &encoding);
        } else if (result == MPG123_NEED_MORE || result == MPG123_DONE) {
            // The whole input was fed up front, so a request for more means the end of the data.
            break;
        } else if (result != MPG123_OK) {
            failed = true;
        }
    }
    // The text is asked of the handle, so this has to come before mpg123_delete.
    if (failed) errorText = mpg123_strerror(handle);
    mpg123_delete(handle);

    if (failed || rate <= 0 || channels <= 0 || pcm.empty()) {
        if (errorText.empty()) errorText = "no MPEG audio frames";
        return clip;
    }
    clip.SampleRate = static_cast<int>(rate);
    clip.Channels = channels;
    clip.Samples.reserve(pcm.size());
    for (auto sample : pcm) clip.Samples.push_back(static_cast<float>(sample) / 32768.0f);
    // pcm counts the samples of all channels: 88200 in stereo at 44100 Hz are 44100 frames, or 1
    // second.
    clip.Length = static_cast<float>(static_cast<double>(pcm.size() / channels) / static_cast<double>(rate));
    return clip;
}

} // namespace platform
