#pragma once
#include <optional>

// The app's sound switch and the device's music stream. Before a routine the player asks
// whether the stream is muted or too quiet and may force it up; losing focus puts back what
// forcing changed. One shared instance. Main thread only.
class AudioHandler {
public:
    // Start-up step: the sound switch starts off.
    void Initialize() { IsOn = false; }
    // Flips the switch and returns the new value.
    bool Toggle();
    // True when the music stream is muted, or at or below half volume. False without a volume control.
    bool IsAudioOff();
    // Unmutes the music stream and raises a quiet one to 0.6, then switches the sound on.
    void ForceAudio();
    // Puts back the volume and mute state that forcing replaced; without a forced change, nothing.
    void RestoreAudio();

    // The app's sound switch; once the stream was forced up it also means focus changes force
    // and restore the stream.
    bool IsOn = false;

private:
    struct StreamState {
        float Volume = 0.0f;
        bool Muted = false;
    };

    // The user's state of the stream before the first change since the last restore.
    std::optional<StreamState> _systemVolume;
};
