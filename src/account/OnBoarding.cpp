/*
 * Plays the intro video and leaves for the story pages when it ends, when the user taps next, or
 * when it takes too long to prepare. Awake builds the views, OnEnable wires them and starts
 * preparing, and Show starts playback and the waiting time. Slider values are frame numbers:
 * Update moves the slider with the video, and OnScrub moves the video with the slider. The two
 * flags _clickDetected and _videoPrepared keep these paths apart.
 */
#include "account/OnBoarding.h"

#include "account/OnboardingMedia.h"
#include "backend/ABTestingData.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/wiring/DiContainer.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/CloudFolders.h"

void OnBoarding::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _notifications = container.TryResolve<NotificationHandler>();
    _abTestingData = container.TryResolve<ABTestingData>();
}

void OnBoarding::Awake() {
    // The player doubles as the "already built" mark, so a repeated Awake adds no second set of
    // views.
    if (_videoPlayer) return;
    platform::GameObject* screen = gameObject();
    _videoMesh = ViewBuilder::Picture(VideoName, screen);
    _videoPlayer = _videoMesh->gameObject()->AddComponent<platform::VideoPlayer>();
    const OnboardingMedia media = OnboardingMedia::Load();
    _videoPlayer->SetSource(media.OlderVideoSeconds);
    _videoPlayer->SetPrepareSeconds(media.PrepareSeconds);
    _playPauseButton = ViewBuilder::BouncyButton(PlayPauseName, screen);
    _playPauseImage = _playPauseButton->gameObject()->GetComponent<platform::Image>();
    _replayButton = ViewBuilder::BouncyButton(ReplayName, screen);
    _nextButton = ViewBuilder::BouncyButton(NextName, screen);
    _slider = ViewBuilder::View(SliderName, screen)->AddComponent<platform::Slider>();
}

void OnBoarding::OnEnable() {
    ScreenBase::OnEnable();
    // The listeners below capture this Ref, not a bare pointer, and the button and slider ones
    // also do nothing while the screen is inactive.
    platform::Ref<OnBoarding> self(this);
    _replayButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnReplayClicked();
    });
    _playPauseButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnPlayPauseClicked();
    });
    _nextButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnNextClicked();
    });
    _slider->onValueChanged.AddListener([self](float value) {
        if (self && self->IsActive) self->OnScrub(value);
    });
    _videoPlayer->SetUrl(CloudFolders::MediaBaseAddress() + OnboardingMedia::OlderVideo);
    _videoPlayer->prepareCompleted = [self] {
        if (!self) return;
        self->_videoPrepared = true;
        self->HideLoading();
        self->_slider->SetMinValue(0.0f);
        // The range can be set only now, as the frame count is read from the prepared video.
        self->_slider->SetMaxValue(static_cast<float>(self->_videoPlayer->frameCount()));
    };
    _videoPlayer->loopPointReached = [self] {
        if (!self) return;
        self->_videoPlayer->SetFrame(0);
        // Set without notifying, because a normal change would call OnScrub and start the video
        // again.
        self->_slider->SetValueWithoutNotify(0.0f);
        self->Stop();
        self->ToStoryPages();
    };
    _videoPlayer->Prepare();
}

// Takes off what OnEnable added, so enabling again does not make one tap count twice.
void OnBoarding::OnDisable() {
    ScreenBase::OnDisable();
    for (platform::Button* button : {_replayButton.Get(), _playPauseButton.Get(), _nextButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
    if (_slider) _slider->onValueChanged.RemoveAllListeners();
    if (_videoPlayer) {
        _videoPlayer->prepareCompleted = nullptr;
        _videoPlayer->loopPointReached = nullptr;
    }
}

void OnBoarding::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // Restarted before the screen test, so any signal received here sets the waiting time back to
    // zero.
    startTime = platform::Time::time();
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (!_videoPrepared) ShowLoading(false);
    Play();
}

void OnBoarding::Play() {
    if (_notifications) _notifications->LogEvent("ob_video_play", "video", 0);
    _videoPlayer->Play();
    // Undoes the transparent colour that Stop leaves on the picture.
    _videoMesh->SetColor(ColorHelper::WhiteColor);
}

void OnBoarding::Stop() {
    _videoPlayer->Stop();
    // A stopped player must prepare again before it plays.
    _videoPrepared = false;
    _videoMesh->SetColor(ColorHelper::TransparentColor);
}

void OnBoarding::Update() {
    // Skipped during a scrub, or the slider would jump back to the video's frame under the user's
    // finger.
    if (!_clickDetected) _slider->SetValueWithoutNotify(static_cast<float>(_videoPlayer->frame()));
    _playPauseImage->SetSpriteName(_videoPlayer->isPlaying() ? _pauseSprite : _playSprite);
    // Gives up after more than 7 seconds without a prepared video, so a slow connection does not
    // hold the user on this page.
    if (IsActive && platform::Time::time() - startTime > LoadSeconds && !_videoPrepared) {
        HideLoading();
        Stop();
        ToStoryPages();
    }
}

// Seeks to the chosen frame and plays on, even if the video was paused before. The value is cut to
// a whole frame: 120.7 goes to frame 120. It calls the player directly, so no play event is
// logged.
void OnBoarding::OnScrub(float value) {
    _clickDetected = true;
    _videoPlayer->Pause();
    // Each movement restarts the 0.5 s wait: changes at 0 s and 0.3 s give the slider back to the
    // video at 0.8 s, not at 0.5 s.
    if (_skipUpdate.IsRunning()) StopCoroutine(_skipUpdate);
    _skipUpdate = StartCoroutine(Co_ScrubEnd());
    _videoPlayer->SetFrame(static_cast<long long>(value));
    _videoPlayer->Play();
}

platform::Coroutine OnBoarding::Co_ScrubEnd() {
    co_await platform::WaitForSeconds(ScrubSeconds);
    _clickDetected = false;
}

void OnBoarding::OnReplayClicked() {
    _videoPlayer->SetFrame(0);
    Play();
}

// Resuming goes through Play and so logs another play event; pausing logs nothing.
void OnBoarding::OnPlayPauseClicked() {
    if (_videoPlayer->isPlaying())
        _videoPlayer->Pause();
    else
        Play();
}

void OnBoarding::OnNextClicked() {
    if (_notifications) _notifications->LogEvent("ob_video_xclick", "video", 0);
    Stop();
    ToStoryPages();
}

void OnBoarding::ToStoryPages() {
    // Without test data the standard order of pages is used.
    const bool versionB = _abTestingData && _abTestingData->Ob_screen_order;
    GoToScreen(versionB ? ScreenName::OnBoardingPart1VersionB : ScreenName::OnBoardingPart1);
}
