/*
 * Keeps a playback clock for one clip: Play rewinds it, Update advances it and then wraps or ends
 * it, and Stop and OnDisable return it to zero. The clock moves only while _playing is set and
 * _paused is not. Play also records the clip's name and validity in two lists that grow in the
 * same step, so equal indexes describe the same start.
 */
#include "platform/media/AudioSource.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {

void AudioSource::Play() {
    _time = 0.0f;
    _paused = false;
    // An empty clip (a failed fetch) plays for no time at all.
    _playing = clip && clip->Length > 0.0f;
    if (clip) {
        _played.push_back(clip->Name);
        _heard.push_back(clip->IsValid());
    }
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0.0f;
}

void AudioSource::Pause() {
    if (_playing) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

void AudioSource::SetTime(float seconds) {
    const float length = clip ? clip->Length : 0.0f;
    _time = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (!_playing || _paused) return;
    const float length = clip ? clip->Length : 0.0f;
    _time += Time::unscaledDeltaTime();
    if (_time < length) return;
    if (loop && length > 0.0f) {
        // Carries the overshoot into the next round: with a length of 2.0, a time of 2.1 goes on
        // from 0.1.
        _time = std::fmod(_time, length);
    } else {
        _playing = false;
        _time = 0.0f;
    }
}

void AudioSource::OnDisable() { Stop(); }

std::vector<AudioSource*> AudioSource::FindAll() {
    std::vector<AudioSource*> sources;
    for (Scene* scene : SceneManager::GetLoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (AudioSource* source : root->GetComponentsInChildren<AudioSource>(true)) sources.push_back(source);
    return sources;
}

} // namespace platform
