#pragma once
#include "motion/model/PoseCollection.h"
#include "platform/media/AudioClip.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"

#include <memory>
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

    void DownloadTourSounds(const std::string& sceneName, const std::string& soundUrlWelcome,
                            const std::string& soundUrlThanks);
    void ResetTourSounds();

    // Plays a cached clip and returns its length; 0 when it is not cached.
    float AudioBlock(const std::string& aud, const std::string& folder);
    float PlayTourSound(int i);
    // Keeps "Speak" (and "CamFollow" when the camera is behind the coach) while the clip plays.
    platform::Coroutine AudioCheck(platform::AudioSource* acAu, platform::Animator* acAnim, int rootId);

    void SetAudioSourceMute(bool countDown, bool mute);
    void PlayDingSound();
    platform::Coroutine OnlyPlayDing();
    bool TourSoundsPlaying() const;

    // The key under which a clip is cached: the caller's folder and the name with ".mp3".
    static std::string ClipKey(const std::string& soundName, const std::string& folder);
    // A clip set generation ends with each emptying of the cache.
    int generation() const { return _generation; }

private:
    platform::Coroutine Co_DownloadTourSounds(std::string welcome, std::string thanks);
    // Notices an emptying of the cache made elsewhere (the stop) before the next request counts.
    void SyncGeneration();
    void StartNewSet();
    void ReportSetIfComplete();
    platform::AudioSource* source() const;

    platform::Ref<ProgressionManager> _manager;
    int _generation = 0;
    // The keys requested in this generation, as the manager's request list holds them.
    std::vector<std::string> _requested;
    bool _setReported = false;
    // The user's last choice of the voice's mute, and a count of the choices made.
    bool _userMute = false;
    int _muteChoices = 0;
};
