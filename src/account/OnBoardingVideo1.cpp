/*
 * Plays the intro video with separate music, subtitles and a control bar, then leaves for sign-up
 * or login. Start prepares the video and OnEnable fetches the music; each arrival sets a flag, and
 * the bar gets its range once both are in. Show calls Play, but music and subtitles wait until the
 * video is prepared or reports its start. The music's clock drives the bar and the timer. If the
 * video isn't prepared within LoadSeconds, Update marks it as not loaded and skips the screen.
 */
#include "account/OnBoardingVideo1.h"

#include "account/OnBoardingData.h"
#include "account/OnboardingMedia.h"
#include "backend/ABTestingData.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/base/Log.h"
#include "platform/locale/Localization.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/services/Services.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/wiring/DiContainer.h"
#include "shell/services/NotificationHandler.h"
#include "shell/helpers/TabletDetectorHelper.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/CloudFolders.h"

namespace {

// Sets y, and a uniform scale only if scale is above 0; TabletLayout passes 0 for the subtitle
// backgrounds, which so keep their own.
void Place(platform::GameObject* object, float scale, float y) {
    auto* transform = object->transform();
    if (scale > 0.0f) transform->SetLocalScale(glm::vec3(scale));
    glm::vec3 position = transform->localPosition();
    position.y = y;
    transform->SetLocalPosition(position);
}

} // namespace

// Cuts to whole seconds and pads the rest to two digits: 75.9 becomes 75, so "1:15", and 65 gives
// "1:05". Zero and negative times read "0:00".
std::string OnBoardingVideo1::TimerText(float seconds) {
    const int s = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    const int minutes = s / 60;
    const int rest = s % 60;
    return std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void OnBoardingVideo1::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _notifications = container.TryResolve<NotificationHandler>();
    _onBoardingData = container.TryResolve<OnBoardingData>();
    // Show, Update and the sound button read this without a null test, so a default stands in when
    // the container has none; the mute choice then lives in this screen's own copy.
    if (!_onBoardingData) _onBoardingData = std::make_shared<OnBoardingData>();
    _abTestingData = container.TryResolve<ABTestingData>();
}

void OnBoardingVideo1::Awake() {
    // The player doubles as the mark that the widgets exist, so a second Awake adds nothing.
    if (_videoPlayer) return;
    platform::GameObject* screen = gameObject();
    auto* video = ViewBuilder::Picture(VideoName, screen)->gameObject();
    _videoPlayer = video->AddComponent<platform::VideoPlayer>();
    video->AddComponent<platform::AudioSource>();
    const OnboardingMedia media = OnboardingMedia::Load();
    _videoPlayer->SetSource(media.IntroVideoSeconds);
    _videoPlayer->SetPrepareSeconds(media.PrepareSeconds);
    // The video picture itself takes taps; OnInactiveClicked uses them to show or hide the
    // controls.
    _inactiveButton = video->AddComponent<platform::Button>();
    _behindLoading = ViewBuilder::Picture("BehindLoading", screen)->gameObject();

    _subtitleBacground = ViewBuilder::Picture("SubtitleBackground", screen)->gameObject();
    _darkerSubtitleBacground = ViewBuilder::Picture("DarkerSubtitleBackground", screen)->gameObject();
    auto* subtitles = ViewBuilder::View("Subtitles", screen);
    auto* director = subtitles->AddComponent<platform::PlayableDirector>();
    director->SetDuration(media.IntroVideoSeconds);
    director->SetPrepareSeconds(0.0f);
    _subtitleController = subtitles->AddComponent<OBSubtitleController>();
    _subtitleController->_playableDirector = director;
    _subtitleController->_label = ViewBuilder::Label("Line", subtitles);
    // The lines' times follow the video's story.
    const float starts[] = {0.0f, 8.0f, 20.0f, 35.0f, 50.0f};
    for (int i = 0; i < 5; ++i) {
        const float end = i + 1 < 5 ? starts[i + 1] : media.IntroVideoSeconds;
        // The text is looked up once, so the lines keep the language in force when the screen was
        // built.
        _subtitleController->_lines.push_back(
            {starts[i], end, platform::Localization::Get("OnBoardingVideo1/Subtitle" + std::to_string(i))});
    }

    _videoControls = ViewBuilder::View(ControlsName, screen);
    _videoControls->AddComponent<platform::HorizontalLayoutGroup>();
    _playPauseButton = ViewBuilder::BouncyButton(PlayPauseName, _videoControls);
    // Each state picture is named for the state it shows: the pause picture shows while playing.
    auto* play = ViewBuilder::Picture("PlayImage", _playPauseButton->gameObject());
    play->SetSpriteName("paused");
    _playImage = play->gameObject();
    auto* pause = ViewBuilder::Picture("PauseImage", _playPauseButton->gameObject());
    pause->SetSpriteName("playing");
    _pauseImage = pause->gameObject();
    _replayButton = ViewBuilder::BouncyButton(ReplayName, _videoControls);
    auto* slider = ViewBuilder::View(SliderName, _videoControls);
    _slider = slider->AddComponent<platform::Slider>();
    _timer = ViewBuilder::Label(TimerName, _videoControls);
    _muteButton = ViewBuilder::BouncyButton(MuteName, _videoControls);
    auto* muted = ViewBuilder::Picture("MuteImage", _muteButton->gameObject());
    muted->SetSpriteName("sound_off");
    _muteSprite = muted->gameObject();
    auto* unmuted = ViewBuilder::Picture("UnmuteImage", _muteButton->gameObject());
    unmuted->SetSpriteName("sound_on");
    _unmuteSprite = unmuted->gameObject();
    _skipButton = ViewBuilder::BouncyButton(SkipName, screen);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(_skipButton.Get()), "OnBoardingVideo1/Skip");
    _loginButton = ViewBuilder::BouncyButton(LoginName, screen);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(_loginButton.Get()), "OnBoardingVideo1/Login");
    _loginButtonTablet = ViewBuilder::BouncyButton(LoginTabletName, screen);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(_loginButtonTablet.Get()), "OnBoardingVideo1/Login");
    // Of the two login buttons one shows at a time; this one stays hidden until Show finds a
    // tablet.
    _loginButtonTablet->gameObject()->SetActive(false);
}

void OnBoardingVideo1::OnEnable() {
    ScreenBase::OnEnable();
    StartCoroutine(Co_DownloadMusic());
    platform::Ref<OnBoardingVideo1> self(this);
    // One guard for the buttons: the action passed in runs only while the screen exists and is
    // active.
    auto wire = [self](platform::Button* button, void (OnBoardingVideo1::*action)()) {
        button->onClick.AddListener([self, action] {
            if (self && self->IsActive) ((*self.Get()).*action)();
        });
    };
    wire(_replayButton.Get(), &OnBoardingVideo1::Replay);
    wire(_playPauseButton.Get(), &OnBoardingVideo1::PlayPause);
    wire(_skipButton.Get(), &OnBoardingVideo1::Skip);
    wire(_muteButton.Get(), &OnBoardingVideo1::SoundOnOff);
    wire(_loginButton.Get(), &OnBoardingVideo1::Login);
    wire(_loginButtonTablet.Get(), &OnBoardingVideo1::Login);
    wire(_inactiveButton.Get(), &OnBoardingVideo1::OnInactiveClicked);
    _slider->onValueChanged.AddListener([self](float value) {
        if (self && self->IsActive) self->OnScrub(value);
    });
    // These are single slots, not listener lists, so assigning at the next enable replaces the
    // handler instead of adding a second one.
    _videoPlayer->started = [self] {
        if (self) self->OnVideoStarted();
    };
    _videoPlayer->loopPointReached = [self] {
        if (self) self->OnVideoEnded();
    };
}

void OnBoardingVideo1::OnDisable() {
    ScreenBase::OnDisable();
    for (platform::Button* button : {_replayButton.Get(), _playPauseButton.Get(), _skipButton.Get(), _muteButton.Get(),
                                     _loginButton.Get(), _loginButtonTablet.Get(), _inactiveButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
    if (_slider) _slider->onValueChanged.RemoveAllListeners();
    if (_videoPlayer) {
        _videoPlayer->started = nullptr;
        _videoPlayer->loopPointReached = nullptr;
        _videoPlayer->prepareCompleted = nullptr;
    }
}

void OnBoardingVideo1::Start() {
    ScreenBase::Start();
    // Set only here, while the download or a showing may come first, so the other methods test
    // _audioEn before use.
    _audioEn = _videoPlayer->gameObject()->GetComponent<platform::AudioSource>();
    _videoPlayer->SetUrl(CloudFolders::MediaBaseAddress() + OnboardingMedia::IntroVideo);
    platform::Ref<OnBoardingVideo1> self(this);
    // Assigned before Prepare, so that the completion can't come while no handler is there.
    _videoPlayer->prepareCompleted = [self] {
        if (!self) return;
        // Ends the load time-out in Update and lets Play start the music and subtitles itself.
        self->_videoPrepared = true;
        self->HideLoading();
        self->SetScrubRange();
    };
    _videoPlayer->Prepare();
}

platform::Coroutine OnBoardingVideo1::Co_DownloadMusic() {
    const std::string address = CloudFolders::MediaBaseAddress() + OnboardingMedia::IntroMusic;
    auto request = platform::WebRequest::GetAudioClip(address);
    co_await *request;
    auto clip = request->Clip();
    // A length of 0 marks a download that brought no sound; it is logged and the screen carries on
    // with the video.
    if (clip->Length <= 0.0f)
        platform::Log::Warning("intro music " + address + " has length " + std::to_string(clip->Length) + ": " +
                               request->ErrorText());
    if (_audioEn) _audioEn->clip = clip;
    _musicReady = true;
    SetScrubRange();
    // Music that arrives after the video began joins it where it is.
    if (_audioEn && _videoPlayer->isPlaying() && !_audioEn->isPlaying()) {
        // Play starts the clip from its beginning, so the seek to the video's second must come
        // after it.
        _audioEn->Play();
        _audioEn->SetTime(static_cast<float>(_videoPlayer->time()));
    }
}

// The bar runs over the music's seconds, so it needs both the music and the prepared video.
void OnBoardingVideo1::SetScrubRange() {
    // Called when the video is prepared and again when the music arrives. The first call returns
    // here and the second sets the range, whichever of the two comes first.
    if (!_videoPrepared || !_musicReady || !_audioEn || !_audioEn->clip) return;
    _slider->SetMinValue(0.0f);
    _slider->SetMaxValue(_audioEn->clip->Length);
}

void OnBoardingVideo1::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // Update measures LoadSeconds from this moment.
    startTime = platform::Time::time();
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // The load time-out holds on every showing.
    _skipCalled = false;
    if (!_videoPrepared) ShowLoading(false);
    LogPair("ob_video1_play", "ob video1 play");
    // The choice is kept outside the audio source, so it holds from one showing to the next and is
    // put back before the music starts.
    if (_audioEn) _audioEn->mute = _onBoardingData->Mute;
    Play();
    _muteSprite->SetActive(_onBoardingData->Mute);
    _unmuteSprite->SetActive(!_onBoardingData->Mute);
    const bool tablet = TabletDetectorHelper::IsTabet();
    _loginButton->gameObject()->SetActive(!tablet);
    _loginButtonTablet->gameObject()->SetActive(tablet);
    // The layout sets absolute scales and positions, so running it at each showing gives the same
    // result.
    if (tablet) TabletLayout();
}

void OnBoardingVideo1::TabletLayout() {
    Place(_videoControls, 0.7f, -375.0f);
    if (auto* layout = _videoControls->GetComponent<platform::HorizontalLayoutGroup>()) layout->SetSpacing(75.0f);
    Place(_loginButton->gameObject(), 0.7f, -465.0f);
    Place(_loginButtonTablet->gameObject(), 0.7f, -465.0f);
    Place(_subtitleController->gameObject(), 0.83f, 90.0f);
    Place(_subtitleBacground, 0.0f, 430.0f);
    Place(_darkerSubtitleBacground, 0.0f, 430.0f);
}

void OnBoardingVideo1::LogPair(const std::string& event, const std::string& recording) {
    if (_notifications) _notifications->LogEvent(event);
    // Events passed with an empty recording text go to analytics alone.
    if (!recording.empty()) platform::Services::SessionRecording().SendEvent(recording);
}

void OnBoardingVideo1::OnVideoStarted() {
    // The video can start before it counts as prepared, when Play leaves the music out. The first
    // start therefore brings the music in here; later ones rely on Play.
    if (!_regularPlay) {
        _regularPlay = true;
        PlayMusic();
    }
    _behindLoading->SetActive(false);
    RestartInactivity();
    _subtitleController->PlayTimeLine();
}

// Resumes the music where it is; AudioSource::Play alone would start it over.
void OnBoardingVideo1::PlayMusic() {
    if (!_audioEn) return;
    // A paused source goes on through UnPause, a silent one is started, and one already playing is
    // left alone, so calling this twice does no harm.
    if (_audioEn->isPaused()) {
        _audioEn->UnPause();
    } else if (!_audioEn->isPlaying()) {
        // Read before Play and put back after it: a source standing at 12 s goes on at 12 s.
        const float at = _audioEn->time();
        _audioEn->Play();
        _audioEn->SetTime(at);
    }
}

void OnBoardingVideo1::Play() {
    // Keeps the display awake while the video runs; Stop hands the time-out back to the system.
    platform::Screen::SetSleepTimeout(platform::SleepTimeout::NeverSleep);
    _videoPlayer->Play();
    // Before the video is prepared the music would run ahead of the picture, so OnVideoStarted
    // starts both sound and subtitles instead.
    if (_videoPrepared) {
        PlayMusic();
        _subtitleController->PlayTimeLine();
    }
}

// The video is only paused and keeps its position, so whoever wants it to begin again must seek
// it, as OnVideoEnded does.
void OnBoardingVideo1::Stop() {
    platform::Screen::SetSleepTimeout(platform::SleepTimeout::SystemSetting);
    _videoPlayer->Pause();
    if (_audioEn && _audioEn->isPlaying()) _audioEn->Stop();
}

void OnBoardingVideo1::Update() {
    // During a scrub the bar keeps the user's value. Otherwise it follows the music, and without
    // notice, or each frame's update would reach OnScrub as a drag.
    if (!_clickDetected && _audioEn) _slider->SetValueWithoutNotify(_audioEn->time());
    const bool playing = _videoPlayer->isPlaying();
    _pauseImage->SetActive(playing);
    _playImage->SetActive(!playing);
    // _skipCalled lets the time-out act once per showing; without it Skip would be called again on
    // each frame until the screen changes.
    if (IsActive && platform::Time::time() - startTime > LoadSeconds && !_videoPrepared && !_skipCalled) {
        // Set before Skip, which picks its log event by this flag. The story pages read it too and
        // then hide Back on their first page.
        _onBoardingData->VideoNotLoaded = true;
        _skipCalled = true;
        HideLoading();
        Skip();
    }
    if (IsActive && _videoPrepared && _audioEn) _timer->SetText(TimerText(_audioEn->time()));
}

void OnBoardingVideo1::OnScrub(float value) {
    RestartInactivity();
    // Stops Update from pulling the bar back to the music's time until Co_ScrubEnd clears it.
    _clickDetected = true;
    _videoPlayer->Pause();
    // A drag seeks the music with each new value, so it is silenced until Co_ScrubEnd puts the
    // user's own mute choice back.
    if (_audioEn) _audioEn->mute = true;
    // Each new value starts the wait over, so sound and bar updates return ScrubSeconds after the
    // last change, not after the first.
    if (_skipUpdate.IsRunning()) StopCoroutine(_skipUpdate);
    _skipUpdate = StartCoroutine(Co_ScrubEnd());
    // The one value, in seconds, goes to music, subtitles and video, which keeps the three in
    // step; Play then sets them going from there.
    if (_audioEn) _audioEn->SetTime(value);
    _subtitleController->SetTime(value);
    _videoPlayer->SetTime(value);
    Play();
}

platform::Coroutine OnBoardingVideo1::Co_ScrubEnd() {
    co_await platform::WaitForSeconds(ScrubSeconds);
    if (_audioEn) _audioEn->mute = _onBoardingData->Mute;
    _clickDetected = false;
}

void OnBoardingVideo1::Replay() {
    RestartInactivity();
    LogPair("ob_video1_replay_click", "");
    platform::Ref<OnBoardingVideo1> self(this);
    ViewBuilder::Bounce(_replayButton.Get(), [self] {
        if (!self) return;
        self->_videoPlayer->SetFrame(0);
        self->_subtitleController->StopTimeLine();
        if (self->_audioEn) {
            // PlayMusic resumes from whatever time it finds, so the music must be stopped and set
            // to 0 before Play, along with the video and the subtitles.
            self->_audioEn->Stop();
            self->_audioEn->SetTime(0.0f);
        }
        self->Play();
    });
}

// Called at the video's start, at a scrub and by most buttons. Ending the old countdown first
// leaves one running, so the controls hide ControlsSeconds after the last use.
void OnBoardingVideo1::RestartInactivity() {
    StopInactivity();
    _co_hideVideoControls = StartCoroutine(Co_HideControls());
}

void OnBoardingVideo1::StopInactivity() {
    if (_co_hideVideoControls.IsRunning()) StopCoroutine(_co_hideVideoControls);
    _co_hideVideoControls = {};
}

platform::Coroutine OnBoardingVideo1::Co_HideControls() {
    co_await platform::WaitForSeconds(ControlsSeconds);
    _videoControls->SetActive(false);
    // Both login buttons are switched off, so the kind of device doesn't matter here.
    _loginButton->gameObject()->SetActive(false);
    _loginButtonTablet->gameObject()->SetActive(false);
}

// The argument says whether a login button shows and the device says which; the other one is
// switched off in either case.
void OnBoardingVideo1::ShowLogin(bool shown) {
    const bool tablet = TabletDetectorHelper::IsTabet();
    _loginButton->gameObject()->SetActive(shown && !tablet);
    _loginButtonTablet->gameObject()->SetActive(shown && tablet);
}

void OnBoardingVideo1::OnInactiveClicked() {
    if (_videoControls->activeSelf()) {
        // A countdown may still be running, but it would only hide what is hidden already, and
        // showing the controls again restarts it.
        _videoControls->SetActive(false);
        ShowLogin(false);
        return;
    }
    _videoControls->SetActive(true);
    ShowLogin(true);
    RestartInactivity();
}

// Serves both the Skip button and the load time-out in Update; VideoNotLoaded decides which event
// is logged.
void OnBoardingVideo1::Skip() {
    RestartInactivity();
    if (_onBoardingData->VideoNotLoaded)
        LogPair("ob_video1_did_not_load", "");
    else
        LogPair("ob_video1_skip_click", "ob video1 skip click");
    platform::Ref<OnBoardingVideo1> self(this);
    ViewBuilder::Bounce(_skipButton.Get(), [self] {
        if (!self) return;
        platform::Services::SessionRecording().SendEvent("ob video1 xclick");
        self->Stop();
        // Stop leaves music that isn't playing as it is, so this call also ends music that was
        // only paused.
        if (self->_audioEn) self->_audioEn->Stop();
        self->GoToScreen(ScreenName::Signup);
    });
}

void OnBoardingVideo1::PlayPause() {
    RestartInactivity();
    LogPair("ob_video1_play_pause_click", "");
    platform::Ref<OnBoardingVideo1> self(this);
    ViewBuilder::Bounce(_playPauseButton.Get(), [self] {
        if (!self) return;
        // The state is read in the bounce's callback and not at the tap, so the choice fits what
        // the player is doing at that moment.
        if (!self->_videoPlayer->isPlaying()) {
            self->Play();
            return;
        }
        self->_videoPlayer->Pause();
        // Paused and not stopped, so that PlayMusic can take its UnPause path and go on from the
        // same second.
        if (self->_audioEn) self->_audioEn->Pause();
        self->_subtitleController->PauseTimeLine();
    });
}

void OnBoardingVideo1::SoundOnOff() {
    RestartInactivity();
    LogPair("ob_video1_sound_on_off_click", "");
    platform::Ref<OnBoardingVideo1> self(this);
    ViewBuilder::Bounce(_muteButton.Get(), [self] {
        if (!self) return;
        const bool mute = !self->_onBoardingData->Mute;
        // Stored first, since Show and Co_ScrubEnd set the music from this value. Muted music
        // keeps running, so the bar and timer go on and it stays in step with the video.
        self->_onBoardingData->Mute = mute;
        self->_muteSprite->SetActive(mute);
        self->_unmuteSprite->SetActive(!mute);
        if (self->_audioEn) self->_audioEn->mute = mute;
    });
}

void OnBoardingVideo1::Login() {
    LogPair("ob_video1_login_click", "");
    // A countdown ending now would hide the button that is about to bounce.
    StopInactivity();
    platform::Button* shown = nullptr;
    // Both login buttons lead here, and the one on screen is the one that was tapped, so that one
    // bounces.
    if (_loginButtonTablet->gameObject()->activeSelf())
        shown = _loginButtonTablet.Get();
    else if (_loginButton->gameObject()->activeSelf())
        shown = _loginButton.Get();
    Stop();
    if (!shown) return;
    platform::Ref<OnBoardingVideo1> self(this);
    ViewBuilder::Bounce(shown, [self] {
        if (self) self->GoToScreen(ScreenName::Login);
    });
}

void OnBoardingVideo1::OnVideoEnded() {
    // Without notice, because OnScrub would take the change as a drag and start the video again.
    _slider->SetValueWithoutNotify(0.0f);
    Stop();
    // Back to the start with the bar, or the next showing would end again at once.
    _videoPlayer->SetTime(0.0);
    _subtitleController->SetTime(0.0);
    LogPair("ob_video1_watched", "ob video1 watched");
    GoToScreen(ScreenName::Signup);
}
