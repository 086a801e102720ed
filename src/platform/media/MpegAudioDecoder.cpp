#include "platform/media/MpegAudioDecoder.h"

#include <mpg123.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace platform {
namespace {

// The file in memory as a seekable source: with it libmpg123 reads the LAME tag and the end
// of the stream, so it can cut the encoder's delay and padding off (gapless decoding).
struct MemorySource {
    const std::string* bytes = nullptr;
    off_t position = 0;

    static mpg123_ssize_t Read(void* self, void* buffer, size_t count) {
        auto* source = static_cast<MemorySource*>(self);
        auto left = static_cast<off_t>(source->bytes->size()) - source->position;
        auto n = static_cast<off_t>(count) < left ? static_cast<off_t>(count) : left;
        if (n <= 0) return 0;
        std::memcpy(buffer, source->bytes->data() + source->position, static_cast<size_t>(n));
        source->position += n;
        return static_cast<mpg123_ssize_t>(n);
    }

    static off_t Seek(void* self, off_t offset, int whence) {
        auto* source = static_cast<MemorySource*>(self);
        off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? source->position
                                                                  : static_cast<off_t>(source->bytes->size());
        off_t target = base + offset;
        if (target < 0 || target > static_cast<off_t>(source->bytes->size())) return -1;
        source->position = target;
        return target;
    }
};

} // namespace

AudioClip MpegAudioDecoder::Decode(const std::string& bytes, std::string& errorText) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { mpg123_init(); });

    AudioClip clip;
    int error = MPG123_OK;
    mpg123_handle* handle = mpg123_new(nullptr, &error);
    if (!handle) {
        errorText = mpg123_plain_strerror(error);
        return clip;
    }
    // Gapless: the encoder's delay and padding (from the LAME tag) are not part of the sound.
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    // Fix the output to signed 16 bit so the conversion below has one case.
    mpg123_format_none(handle);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

    long rate = 0;
    int channels = 0;
    // Straight into the clip, sized from the stream's length where it tells one: a clip is the
    // largest thing the app holds, and growing it would need up to twice its size meanwhile.
    std::vector<std::int16_t>& samples = clip.Samples;
    MemorySource source{&bytes, 0};
    bool failed = mpg123_replace_reader_handle(handle, &MemorySource::Read, &MemorySource::Seek, nullptr) != MPG123_OK ||
                  mpg123_open_handle(handle, &source) != MPG123_OK;
    std::vector<std::int16_t> buffer(32 * 1024);
    while (!failed) {
        size_t got = 0;
        int result = mpg123_read(handle, reinterpret_cast<unsigned char*>(buffer.data()), buffer.size() * sizeof(std::int16_t), &got);
        const std::size_t count = got / sizeof(std::int16_t);
        samples.insert(samples.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
        if (result == MPG123_NEW_FORMAT) {
            int encoding = 0;
            mpg123_getformat(handle, &rate, &channels, &encoding);
            const off_t frames = mpg123_length(handle);
            if (frames > 0 && channels > 0) samples.reserve(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
        } else if (result == MPG123_DONE) {
            break;
        } else if (result != MPG123_OK) {
            failed = true;
        }
    }
    if (failed) errorText = mpg123_strerror(handle);
    mpg123_close(handle);
    mpg123_delete(handle);

    if (failed || rate <= 0 || channels <= 0 || samples.empty()) {
        if (errorText.empty()) errorText = "no MPEG audio frames";
        return AudioClip{};
    }
    // A length that was only estimated may have left much unused room.
    if (samples.capacity() > samples.size() + samples.size() / 8) samples.shrink_to_fit();
    clip.SampleRate = static_cast<int>(rate);
    clip.Channels = channels;
    clip.Length = static_cast<float>(static_cast<double>(samples.size() / static_cast<std::size_t>(channels)) / static_cast<double>(rate));
    return clip;
}

} // namespace platform
