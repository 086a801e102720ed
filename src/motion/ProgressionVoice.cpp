/*
 * Downloads the voice clips ahead of playback and plays them through one audio source. Routine
 * clips are kept in a map keyed by folder and file name; the two tour clips have slots of their
 * own, 0 for the welcome and 1 for the thanks. Downloads run as coroutines, so the manager and the
 * current set are checked again after each wait. When every requested routine clip has arrived,
 * the routine screen's loader is closed once for that set. The play methods return the clip's
 * length for the caller to wait on, or 0 when nothing was started.
 */
#include "motion/ProgressionVoice.h"

#include "motion/IRoutineScreen.h"
#include "motion/ProgressionManager.h"
#include "platform/anim/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/runtime/NextFrame.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/base/Url.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/net/WebRequest.h"
#include "shell/model/CloudFolders.h"
#include "shell/model/InvariantNumber.h"

#include <algorithm>

namespace {

// "ding" and "ding.mp3" both become "ding.mp3", so a clip requested under one form is found under
// the other.
std::string WithMp3(std::string name) {
    if (name.find(".mp3") == std::string::npos) name += ".mp3";
    return name;
}

bool Contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as that matches everywhere.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::shared_ptr<const platform::AudioClip> ClipOf(const platform::WebRequest& request, const std::string& what) {
    auto clip = request.Clip();
    // Only warns: the empty clip is still returned and stored, so one failed download does not
    // keep the set from completing.
    if (clip->Length == 0.0f) platform::Log::Warning("Voice clip missing or empty: " + what + " " + request.ErrorText());
    return clip;
}

} // namespace

void ProgressionVoice::Awake() {
    _manager = GetComponent<ProgressionManager>();
    _audioSource = GetComponent<platform::AudioSource>();
}

ProgressionManager* ProgressionVoice::manager() const { return _manager.Get(); }

platform::AudioSource* ProgressionVoice::audioSource() const { return _audioSource.Get(); }

std::string ProgressionVoice::ClipKey(const std::string& soundName, const std::string& folder) {
    return folder + WithMp3(soundName);
}

void ProgressionVoice::ClearDownloadedSoundsList() {
    _routineSounds.clear();
    _alreadyDownloadingRoutineSounds.clear();
    // Downloads still running compare this number after their wait and drop their clip when it has
    // changed.
    ++_generation;
    _setReported = false;
}

// The tour clips are left alone; ResetTourSounds empties those.
void ProgressionVoice::ClearClipMaps() {
    ClearDownloadedSoundsList();
    _introSounds.clear();
}

void ProgressionVoice::ReportSetIfComplete() {
    if (_setReported || !_manager) return;
    // A key enters the requested list once and the map at most once, so equal sizes mean that
    // every requested clip has arrived.
    if (_routineSounds.size() != _alreadyDownloadingRoutineSounds.size()) return;
    // Set before the test scene check, so later calls for the same set return early there as well.
    _setReported = true;
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    if (active && active->name() == TestScene) return;
    if (IRoutineScreen* routine = _manager->routine()) routine->Loader(false);
}

platform::Coroutine ProgressionVoice::Co_DownloadRoutineSound(std::string soundName, std::string folder) {
    if (soundName.empty() || !_manager) co_return;
    soundName = WithMp3(std::move(soundName));
    const std::string key = folder + soundName;
    // The cache keeps the caller's (female) folder; the second coach's clip comes from the male one.
    const std::string voiceFolder = _manager->SetDalmo ? CloudFolders::ForSecondCoach(folder) : folder;
    const std::string address = voiceFolder + platform::Url::EncodePath(soundName);

    // Poses often share an anchor or a count clip, so the same key is asked for repeatedly; only
    // the first request downloads it.
    if (Contains(_alreadyDownloadingRoutineSounds, key)) {
        co_await platform::NextFrame();
        co_return;
    }
    // Registered before the wait, so duplicates are caught while the download runs and the size
    // comparison counts clips still on their way.
    _alreadyDownloadingRoutineSounds.push_back(key);
    const int generation = _generation;

    auto request = platform::WebRequest::GetAudioClip(address);
    co_await request;
    auto clip = ClipOf(*request, key);

    if (!_manager) co_return;
    // The set this clip was asked for was emptied meanwhile: it neither fills nor completes the new one.
    if (generation != _generation) co_return;
    if (_routineSounds.count(key)) {
        co_await platform::NextFrame();
        co_return;
    }
    _routineSounds[key] = std::move(clip);
    ReportSetIfComplete();
}

std::vector<ProgressionVoice::ClipRequest> ProgressionVoice::RoutineClipSet() const {
    if (!_manager || !_manager->state()._pc) return {};
    const ProgressionState& state = _manager->state();
    std::vector<float> sentHolds;
    // The holds in the routine may have been scaled since the intake, so the unscaled ones are
    // collected by pose index.
    if (state._pcOriginal)
        for (const Kestrova::Pose& original : *state._pcOriginal) sentHolds.push_back(original.holdtime);
    return RoutineClipSet(*state._pc, sentHolds);
}

std::vector<ProgressionVoice::ClipRequest> ProgressionVoice::RoutineClipSet(const PoseCollection& pc,
                                                                            const std::vector<float>& sentHolds) {
    std::vector<ClipRequest> set;
    if (!pc.start_audio.empty()) set.push_back({pc.start_audio, CloudFolders::Greet()});
    if (!pc.end_audio.empty()) set.push_back({pc.end_audio, CloudFolders::Greet()});
    set.push_back({"ding.mp3", CloudFolders::Countdown()});
    set.push_back({"Standing.mp3", CloudFolders::AnchorsName()});
    set.push_back({"middle1.mp3", CloudFolders::Countdown()});
    set.push_back({"middle2.mp3", CloudFolders::Countdown()});
    // Repeated entries and empty instruction names may go into the set, because the downloader
    // drops both. A root_id without an entry in the root map adds no anchor clip.
    for (size_t i = 0; i < pc.poses.size(); ++i) {
        const Kestrova::Pose& pose = pc.poses[i];
        auto anchor = ProgressionManager::RootMap().find(pose.root_id);
        if (anchor != ProgressionManager::RootMap().end()) set.push_back({anchor->second, CloudFolders::AnchorsName()});
        set.push_back({pose.audiotrack, CloudFolders::Instructions()});
        // The hold as sent; the slow factors add 0 to 3 s, so each possible hold has its clip.
        const float hold = i < sentHolds.size() ? sentHolds[i] : pose.holdtime;
        // A hold of 20 gives "20_new", "21_new", "22_new" and "23_new", the name form the
        // sequencer uses for its count clips.
        for (int extra = 0; extra <= 3; ++extra)
            set.push_back({InvariantNumber::Text(hold + static_cast<float>(extra)) + "_new", CloudFolders::Countdown()});
    }
    return set;
}

void ProgressionVoice::DownloadRoutineSounds() {
    if (!_manager) return;
    // Comes first, so that clips still loading for the previous routine become outdated before the
    // new requests are registered.
    ClearDownloadedSoundsList();
    for (const ClipRequest& clip : RoutineClipSet()) StartCoroutine(Co_DownloadRoutineSound(clip.name, clip.folder));
}

void ProgressionVoice::DownloadTourSounds(const std::string& sceneName, const std::string& soundUrlWelcome,
                                          const std::string& soundUrlThanks) {
    if (!_manager) return;
    // Kept for the staging half, which looks up the tour stop's camera limits by this name.
    _sceneName = sceneName;
    StartCoroutine(Co_DownloadTourSounds(soundUrlWelcome, soundUrlThanks));
}

// Loads the two clips one after the other. An empty address leaves its slot null, which
// HasTourClip reports as no clip.
platform::Coroutine ProgressionVoice::Co_DownloadTourSounds(std::string welcome, std::string thanks) {
    if (!_manager) co_return;
    _tourSounds.emplace();
    const std::string addresses[2] = {welcome, thanks};
    for (int i = 0; i < 2; ++i) {
        std::string address = addresses[i];
        if (address.empty()) continue;
        if (_manager->SetDalmo) ReplaceAll(address, "female", "male");
        auto request = platform::WebRequest::GetAudioClip(address);
        co_await request;
        if (!_manager) co_return;
        // The slots may have been discarded during the wait, and writing to them needs them to
        // exist.
        if (!_tourSounds) _tourSounds.emplace();
        (*_tourSounds)[i] = ClipOf(*request, address);
    }
    // Reached even when an address was empty or a download failed, so the tour scene does not
    // depend on its sound.
    if (IRoutineScreen* routine = _manager->routine()) routine->InstatiateTourScene();
}

void ProgressionVoice::ResetTourSounds() {
    // Keeps the slots and only nulls them, so both indexes then report no clip.
    if (_tourSounds) _tourSounds->fill(nullptr);
}

bool ProgressionVoice::HasTourClip(int index) const {
    return _tourSounds && index >= 0 && index <= 1 && (*_tourSounds)[index];
}

// Needs the same folder the clip was requested with, which is the female one for either coach. The
// clip replaces whatever the source was playing. A muted source still yields the full length, so
// the caller's timing does not change.
float ProgressionVoice::AudioBlock(const std::string& aud, const std::string& folder) {
    if (aud.empty() || !_manager) return 0.0f;
    const std::string key = ClipKey(aud, folder);
    auto found = _routineSounds.find(key);
    if (found == _routineSounds.end() || !found->second) {
        platform::Log::Warning("Voice clip not downloaded: " + key);
        return 0.0f;
    }
    platform::AudioSource* voice = audioSource();
    if (!voice) return 0.0f;
    voice->clip = found->second;
    voice->Play();
    return found->second->Length;
}

float ProgressionVoice::PlayTourSound(int i) {
    if (!_manager || !_tourSounds || i < 0 || i > 1) return 0.0f;
    auto clip = (*_tourSounds)[i];
    platform::AudioSource* voice = audioSource();
    if (!clip || !voice) return 0.0f;
    voice->clip = clip;
    voice->Play();
    return clip->Length;
}

// Start it after the clip is playing, or the loop ends at once and the talking animation is
// switched straight off. It follows the source and not one clip, so a clip that takes over without
// a gap keeps the coach talking. The Refs let it outlast either object.
platform::Coroutine ProgressionVoice::AudioCheck(platform::AudioSource* acAu, platform::Animator* acAnim, int rootId) {
    platform::Ref<platform::AudioSource> voice(acAu);
    platform::Ref<platform::Animator> coach(acAnim);
    if (coach) {
        coach->SetBool("Speak", true);
        if (rootId != NoCamFollowAnchor && _manager && _manager->camera()._cameraRotateX > 90.0f) coach->SetBool("CamFollow", true);
    }
    while (voice && voice->isPlaying()) co_await platform::NextFrame();
    if (coach) {
        coach->SetBool("Speak", false);
        coach->SetBool("CamFollow", false);
    }
}

void ProgressionVoice::SetAudioSourceMute(bool countDown, bool mute) {
    if (platform::AudioSource* voice = audioSource()) voice->mute = mute;
    _playDing = countDown;
    _userMute = mute;
    // Counts every call, even one that repeats the present setting, so OnlyPlayDing can tell that
    // a choice was made while it waited.
    ++_muteChoices;
}

void ProgressionVoice::PlayDingSound() {
    platform::AudioSource* voice = audioSource();
    // Muted with the ding allowed, the source is opened just for the ding. Otherwise it plays as
    // the source stands, and so silently when muted.
    if (voice && voice->mute && _playDing)
        StartCoroutine(OnlyPlayDing());
    else
        AudioBlock("ding", CloudFolders::Countdown());
}

platform::Coroutine ProgressionVoice::OnlyPlayDing() {
    platform::Ref<platform::AudioSource> voice(audioSource());
    if (!voice) co_return;
    const bool mutedBefore = voice->mute;
    const int choicesBefore = _muteChoices;
    voice->mute = false;
    // A missing ding gives length 0, and the mute state is then restored after a wait of zero
    // seconds.
    const float length = AudioBlock("ding", CloudFolders::Countdown());
    co_await platform::WaitForSeconds(length);
    // Back to the user's choice: the one made during the ding, if any, else the state before it.
    if (voice) voice->mute = _muteChoices != choicesBefore ? _userMute : mutedBefore;
}
