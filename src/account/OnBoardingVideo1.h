/*
 * Declares a screen built on ScreenBase that holds its video, its music and its subtitles as three
 * separate objects, with buttons, a slider and a timer text around them. Picture and music each
 * have a readiness flag, so one being ready says nothing about the other. Work that spans frames
 * is declared as coroutines, and the handles among the fields outlast the call that stores them.
 * Controls, flags and handles are public members, so code outside the class can read and change
 * them; the injected services and the music flag are private.
 */
#pragma once
#include "account/OBSubtitleController.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoPlayer.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

namespace platform {
// Forward declarations are enough here, because the header only uses these types through pointers
// and shared_ptr. Code that reaches into them must include their full definitions.
class GameObject;
}
class NotificationHandler;
struct ABTestingData;
struct OnBoardingData;

// The intro video: a silent streamed video with its music downloaded apart and subtitles on a
// timeline, kept together by the screen; a scrub bar over the music, a timer, sound, play/pause,
// replay, skip and log-in. A video that is not ready 7 s after the screen was shown is skipped.
class OnBoardingVideo1 : public ScreenBase {
public:
    // Inline statics give the whole program one copy of each name. They are built at run time, so
    // a static initialiser in another source file must not count on them being ready.
    inline static const std::string VideoName = "Video";
    inline static const std::string SliderName = "Scrub";
    inline static const std::string TimerName = "Timer";
    inline static const std::string PlayPauseName = "PlayPause";
    inline static const std::string ReplayName = "Replay";
    inline static const std::string SkipName = "Skip";
    inline static const std::string MuteName = "Sound";
    inline static const std::string LoginName = "LoginButton";
    inline static const std::string LoginTabletName = "LoginButtonTablet";
    inline static const std::string ControlsName = "Controls";
    inline static const std::string InactiveName = "Tap";
    static constexpr float LoadSeconds = 7.0f;
    static constexpr float ControlsSeconds = 5.0f;
    static constexpr float ScrubSeconds = 0.5f;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    // Replaces the base step: the loading watchdog does not apply here.
    void Update() override;

    void SoundOnOff();
    void Login();
    void Skip();
    void PlayPause();
    void Replay();
    void OnScrub(float value);
    void OnInactiveClicked();
    void Play();
    void Stop();

    // m:ss of a position in seconds.
    static std::string TimerText(float seconds);

    platform::Ref<platform::VideoPlayer> _videoPlayer;
    platform::Ref<platform::AudioSource> _audioEn;
    platform::Ref<OBSubtitleController> _subtitleController;
    platform::Ref<platform::Slider> _slider;
    platform::Ref<platform::Text> _timer;
    platform::Ref<platform::Button> _playPauseButton;
    // A raw pointer does not turn null when its object is destroyed, so a null test on it only
    // tells whether it was ever assigned.
    platform::GameObject* _playImage = nullptr;
    platform::GameObject* _pauseImage = nullptr;
    platform::Ref<platform::Button> _replayButton;
    platform::Ref<platform::Button> _skipButton;
    platform::Ref<platform::Button> _muteButton;
    platform::GameObject* _muteSprite = nullptr;
    platform::GameObject* _unmuteSprite = nullptr;
    platform::Ref<platform::Button> _loginButton;
    platform::Ref<platform::Button> _loginButtonTablet;
    platform::GameObject* _videoControls = nullptr;
    platform::Ref<platform::Button> _inactiveButton;
    platform::GameObject* _behindLoading = nullptr;
    platform::GameObject* _subtitleBacground = nullptr;
    platform::GameObject* _darkerSubtitleBacground = nullptr;
    bool _clickDetected = false;
    bool _videoPrepared = false;
    platform::CoroutineHandle _skipUpdate;
    float startTime = 0.0f;
    bool _regularPlay = false;
    bool _skipCalled = false;
    platform::CoroutineHandle _co_hideVideoControls;

private:
    void PlayMusic();
    void SetScrubRange();
    void RestartInactivity();
    void StopInactivity();
    void ShowLogin(bool shown);
    void TabletLayout();
    void OnVideoStarted();
    void OnVideoEnded();
    // Both parameters are strings, so a call with them swapped still compiles: the event comes
    // first, the recording second, as in OnboardingPage::LogPageEvent.
    void LogPair(const std::string& event, const std::string& recording);
    // A member coroutine keeps only the this pointer across a suspension and does not keep the
    // screen alive.
    platform::Coroutine Co_DownloadMusic();
    platform::Coroutine Co_HideControls();
    platform::Coroutine Co_ScrubEnd();

    std::shared_ptr<NotificationHandler> _notifications;
    std::shared_ptr<OnBoardingData> _onBoardingData;
    std::shared_ptr<ABTestingData> _abTestingData;
    bool _musicReady = false;
};
