#pragma once
#include "motion/model/PoseCollection.h"
#include "platform/media/AudioClip.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Animator;
class AudioSource;
}
class ProgressionManager;

// The voice half of the playback component, on the same object as ProgressionManager: the clip
// cache and the fetches of a routine's clip set and of a tour stop's clips, playing cached clips
// on the one voice source, the countdown ding with its mute rule and the coach's speaking flags.
// It owns the clip maps and the tour clips; the manager and the sequencer reach them through it.
class ProgressionVoice : public platform::Component {
public:
    static constexpr const char* TestScene = "RuviProgressionTest";
    static constexpr int NoCamFollowAnchor = 3;

    void Awake() override;

    ProgressionManager* manager() const;

    // Fetches one clip of the set into the cache; the routine screen starts one per entry.
    platform::Coroutine Co_DownloadRoutineSound(std::string soundName, std::string folder);
    // Empties the cache and fetches the whole set of the routine in playback.
    void DownloadRoutineSounds();
    // The clip names and folders of a routine's set, in fetch order.
    struct ClipRequest {
        std::string name, folder;
    };
    std::vector<ClipRequest> RoutineClipSet() const;
    // The same set for a routine record not yet played (holds as sent unless sentHolds gives them).
    static std::vector<ClipRequest> RoutineClipSet(const PoseCollection& pc, const std::vector<float>& sentHolds = {});

    // Empties the clip cache and the fetch list; a fetch still on its way fills neither.
    void ClearDownloadedSoundsList();
    // The same, and the second clip map: what goes when the component is disabled.
    void ClearClipMaps();

    void DownloadTourSounds(const std::string& sceneName, const std::string& soundUrlWelcome,
                            const std::string& soundUrlThanks);
    void ResetTourSounds();
    // Tour clip index (0 welcome, 1 thanks) was fetched and is not empty.
    bool HasTourClip(int index) const;
    // The tour stop whose clips were fetched last.
    const std::string& sceneName() const { return _sceneName; }

    // Plays a cached clip and returns its length; 0 when it is not cached.
    float AudioBlock(const std::string& aud, const std::string& folder);
    float PlayTourSound(int i);
    // Keeps "Speak" (and "CamFollow" when the camera is behind the coach) while the clip plays.
    platform::Coroutine AudioCheck(platform::AudioSource* acAu, platform::Animator* acAnim, int rootId);

    void SetAudioSourceMute(bool countDown, bool mute);
    void PlayDingSound();
    platform::Coroutine OnlyPlayDing();
    bool TourSoundsPlaying() const { return _tourSoundIsPlaying; }
    // Set by the sequencer while a tour clip or its lead-in is under way.
    void SetTourSoundPlaying(bool playing) { _tourSoundIsPlaying = playing; }
    // The voice source, on the component's object.
    platform::AudioSource* audioSource() const;

    // The key under which a clip is cached: the caller's folder and the name with ".mp3".
    static std::string ClipKey(const std::string& soundName, const std::string& folder);
    // A clip set generation ends with each emptying of the cache.
    int generation() const { return _generation; }

private:
    platform::Coroutine Co_DownloadTourSounds(std::string welcome, std::string thanks);
    void ReportSetIfComplete();

    platform::Ref<ProgressionManager> _manager;
    platform::Ref<platform::AudioSource> _audioSource;
    // The clip cache, keyed by ClipKey, and the keys requested since it was last emptied, in order.
    std::map<std::string, std::shared_ptr<const platform::AudioClip>> _routineSounds;
    std::vector<std::string> _alreadyDownloadingRoutineSounds;
    // Emptied with the others when the component is disabled; nothing fills it.
    std::map<std::string, std::shared_ptr<const platform::AudioClip>> _introSounds;
    // Absent until the first tour fetch; entry 0 the welcome, entry 1 the thanks clip.
    std::optional<std::array<std::shared_ptr<const platform::AudioClip>, 2>> _tourSounds;
    bool _tourSoundIsPlaying = false;
    // The countdown signals are on: the ding sounds while the voice is muted.
    bool _playDing = false;
    std::string _sceneName;
    int _generation = 0;
    bool _setReported = false;
    // The user's last choice of the voice's mute, and a count of the choices made.
    bool _userMute = false;
    int _muteChoices = 0;
};
