/*
 * Declares the video page's views, timing limits and playback state. The handlers are public and
 * the steps they share, Play, Stop and ToStoryPages, are private, so each way out ends the same
 * way.
 */
#pragma once
#include "platform/media/VideoPlayer.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

class NotificationHandler;
struct ABTestingData;

// The older intro video, with its own sound: play/pause, replay, next and a scrub bar over its
// frames; it leads to the story pages.
class OnBoarding : public ScreenBase {
public:
    inline static const std::string VideoName = "Video";
    inline static const std::string NextName = "Next";
    inline static const std::string ReplayName = "Replay";
    inline static const std::string PlayPauseName = "PlayPause";
    inline static const std::string SliderName = "Scrub";
    inline static const std::string PlaySprite = "play";
    inline static const std::string PauseSprite = "pause";
    // Seconds from the last Show to giving up on a video that is not prepared.
    static constexpr float LoadSeconds = 7.0f;
    // Seconds without slider movement before the slider follows the video again.
    static constexpr float ScrubSeconds = 0.5f;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    // Replaces the base step: the loading watchdog does not apply here.
    void Update() override;

    void OnNextClicked();
    void OnReplayClicked();
    void OnPlayPauseClicked();
    void OnScrub(float value);

    platform::Ref<platform::VideoPlayer> _videoPlayer;
    platform::Ref<platform::Image> _videoMesh;
    platform::Ref<platform::Button> _nextButton;
    platform::Ref<platform::Button> _replayButton;
    platform::Ref<platform::Button> _playPauseButton;
    platform::Ref<platform::Image> _playPauseImage;
    // The sprite names are per-object copies of the defaults and may be changed before Update
    // picks one.
    std::string _playSprite = PlaySprite;
    std::string _pauseSprite = PauseSprite;
    platform::Ref<platform::Slider> _slider;
    // True from a scrub until Co_ScrubEnd clears it; Update leaves the slider alone meanwhile.
    bool _clickDetected = false;
    // Set when preparation completes, cleared by Stop; decides on the loading view and the give-up
    // time.
    bool _videoPrepared = false;
    // The pending end of a scrub, kept so that a newer movement can cancel it.
    platform::CoroutineHandle _skipUpdate;
    float startTime = 0.0f;

private:
    void Play();
    void Stop();
    void ToStoryPages();
    platform::Coroutine Co_ScrubEnd();

    std::shared_ptr<NotificationHandler> _notifications;
    std::shared_ptr<ABTestingData> _abTestingData;
};
