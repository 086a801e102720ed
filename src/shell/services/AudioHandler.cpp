#include "shell/services/AudioHandler.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/services/Services.h"
#include "shell/model/Strings.h"

namespace {

constexpr float QuietVolume = 0.5f;
constexpr float ForcedVolume = 0.6f;

// Whether the device offers the music stream; throws where it has no volume control.
bool HasMusicStream(platform::IMusicVolume& control) {
    const std::vector<std::string> streams = control.SupportedStreams();
    return std::find(streams.begin(), streams.end(), Strings::MUSIC) != streams.end();
}

} // namespace

bool AudioHandler::Toggle() {
    IsOn = !IsOn;
    return IsOn;
}

bool AudioHandler::IsAudioOff() {
    try {
        auto& control = platform::Services::MusicVolume();
        if (!HasMusicStream(control))
            return false;
        // Muted counts as off whatever the volume; unmuted, half volume is already too quiet.
        if (control.IsMuted(Strings::MUSIC))
            return true;
        return control.GetVolume(Strings::MUSIC) <= QuietVolume;
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("Music volume check failed: ") + error.what());
        return false;
    }
}

void AudioHandler::ForceAudio() {
    try {
        auto& control = platform::Services::MusicVolume();
        if (HasMusicStream(control)) {
            const bool muted = control.IsMuted(Strings::MUSIC);
            const float volume = control.GetVolume(Strings::MUSIC);
            const bool raise = muted || volume < QuietVolume;
            // Keep the first state only: a second force finds the stream already forced up.
            if (raise && !_systemVolume)
                _systemVolume = StreamState{volume, muted};
            if (muted)
                control.Unmute(Strings::MUSIC);
            if (raise)
                control.SetVolume(Strings::MUSIC, ForcedVolume);
        }
        IsOn = true;
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("Forcing the music volume failed: ") + error.what());
    }
}

void AudioHandler::RestoreAudio() {
    if (!_systemVolume)
        return;
    try {
        auto& control = platform::Services::MusicVolume();
        if (!HasMusicStream(control))
            return;
        control.SetVolume(Strings::MUSIC, _systemVolume->Volume);
        // Forcing only ever unmutes, so only a stream that was muted needs muting again.
        if (_systemVolume->Muted)
            control.Mute(Strings::MUSIC);
        _systemVolume.reset();
    } catch (const std::exception& error) {
        // Kept, so the next restore tries again.
        platform::Log::Warning(std::string("Restoring the music volume failed: ") + error.what());
    }
}
