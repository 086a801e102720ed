#pragma once
#include "motion/IRoutineScreen.h"
#include "motion/ProgressionManager.h"
#include "motion/SceneController.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/IPointerHandler.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/effects/ButtonEffect.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Tweener.h"
#include "routine/FriendsBar.h"
#include "routine/RoutineState.h"
#include "shell/model/PlatformSettings.h"
#include "shell/screens/ScreenBase.h"

#include <array>
#include <vector>
#include <memory>
#include <string>

namespace platform {
class SceneLoadOperation;
} // namespace platform
class AccountHandler;
class AudioHandler;
class BadgesDetails;
class IAnalyticsEvents;
class ProgressionStaging;
class ProgressionVoice;
class RoutineHandler;
class ToursHandler;
struct BadgesData;
struct CustomizeRoutineData;
struct RoutineData;
struct ToursData;

// The routine player: the one screen on which the coach performs a routine. Entering it builds
// the routine (background scene, pre-routine voice and text, the routine request, the voice
// clips, the build bar) until the user taps Start; then it hands the routine to playback.
// The playback engine calls back through IRoutineScreen.
class Routine : public ScreenBase, public IRoutineScreen, public platform::IPointerHandler {
public:
    // Child views, reached by scripts as "Routine/<name>".
    inline static const std::string BackName = "Back";
    inline static const std::string PreloadSoundName = "PreloadSound";
    inline static const std::string PreloadOnName = "On";
    inline static const std::string PreloadOffName = "Off";
    inline static const std::string InfoTextName = "InfoText";
    inline static const std::string PreRoutineTextName = "PreRoutineText";
    inline static const std::string BuildBarName = "BuildBar";
    inline static const std::string StartName = "Start";
    inline static const std::string ShineName = "Shine";
    inline static const std::string BottomPanelName = "BottomPanel";
    inline static const std::string RuviWallName = "RuviWall";
    inline static const std::string DalmoWallName = "DalmoWall";
    // Followed by 0 to 2.
    inline static const std::string RuviImageName = "RuviImage";
    inline static const std::string DalmoImageName = "DalmoImage";
    inline static const std::string ControlsName = "Controls";
    inline static const std::string MenuName = "Menu";
    inline static const std::string AudioName = "Audio";
    inline static const std::string BookmarkName = "Bookmark";
    inline static const std::string PreviewName = "Preview";
    inline static const std::string TextSizeName = "TextSize";
    inline static const std::string StopName = "Stop";
    // The icons of a menu button are its children "Icon0", "Icon1", ...; each has a "Label".
    inline static const std::string IconName = "Icon";
    // The slow-down icons are "Icon0" to "Icon3"; its labels these three.
    inline static const std::string Slow25Name = "Slow25";
    inline static const std::string Slow50Name = "Slow50";
    inline static const std::string Slow75Name = "Slow75";
    inline static const std::string InfoContainerName = "InfoContainer";
    inline static const std::string InfoBottomName = "Bottom";
    inline static const std::string InfoRestName = "Rest";
    inline static const std::string InfoFullName = "Full";
    inline static const std::string InfoReducedName = "Reduced";
    inline static const std::string TimeLabelName = "Time";
    inline static const std::string HoldLabelName = "Hold";
    inline static const std::string HoldSlider1Name = "HoldSlider1";
    inline static const std::string HoldSlider2Name = "HoldSlider2";
    inline static const std::string TestButtonsName = "TestButtons";
    inline static const std::string SlowDownName = "SlowDown";
    inline static const std::string InactivityName = "Inactivity";
    inline static const std::string PlayName = "Play";
    inline static const std::string PauseName = "Pause";
    inline static const std::string CaptionsName = "Captions";
    inline static const std::string CaptionsOffName = "CaptionsOff";
    inline static const std::string CaptionBackgroundName = "CaptionBackground";
    inline static const std::string RoutineBarsName = "RoutineBars";
    inline static const std::string TourBannerName = "TourBanner";
    inline static const std::string TourLabelName = "Tour";
    inline static const std::string CityLabelName = "City";
    inline static const std::string StopLabelName = "Stop";
    inline static const std::string BadgesBackgroundName = "BadgesBackground";
    // The holder of background scenes, under the coach scene.
    inline static const std::string LocationsName = "Locations";
    inline static const std::string SeasonalParentName = "SeasonalScene";
    inline static const std::string HalloweenAsset = "Halloween";

    // Seconds past the first pre-routine clip before Start may show.
    static constexpr float PreRoutineTextTail = 2.0f;
    static constexpr float CoachImagesDelay = 2.5f;
    static constexpr float ShineDelay = 0.1f;
    // Longest wait for the scene's audio to fall silent after Start, in unscaled seconds.
    static constexpr float SilenceWaitLimit = 5.0f;
    static constexpr int GymStopId = 1;
    static constexpr float PauseDelay = 0.5f;
    static constexpr float ButtonsRelease = 0.5f;
    static constexpr float MenuMove = 0.4f;
    static constexpr float MenuJumpY = -258.2659f;
    static constexpr float InactivityDelay = 10.0f;
    static constexpr float BarCollapseTime = 1.3f;
    static constexpr float InfoMove = 0.6f;
    static constexpr float SecondsPerMinute = 60.0f;
    inline static const std::string CoachTestScene = "RuviProgressionTest";
    static constexpr int PregnancyCategory = 9;
    static constexpr int PregnancyExceptSport = 278;
    static constexpr int HalloweenScene = 21;
    // Longest wait for the history upload's answer after a stop or the end, in unscaled seconds.
    static constexpr float HistoryAnswerLimit = 15.0f;
    inline static const std::string BadgePopupName = "BadgePopup";

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;
    void TimeoutFallback() override;
    // A stop whose upload went unanswered has ended: TRY AGAIN enters no new routine.
    bool RetriesAfterTimeout() const override { return !_stopping; }

    // The background chain.
    void OnGetBackgroundResponse(bool success, const std::string& message);
    void OnGetTourRoutineResponse(bool success, const std::string& message);
    void ContinueToRuviGym();
    void OnInstatiateAsync(platform::GameObject* stop);
    void OnInstatiateCristmasAsync(platform::GameObject* object);
    void OnInstatiateCristmasAsync(const std::shared_ptr<platform::SceneLoadOperation>& handle);

    void OnGetRoutineResponse(bool success, const std::string& message, const std::string& error);
    void DownloadRoutineSounds();
    void PreloadSoundMuteUnmute();
    void StopPreRoutineAudio();

    // The start.
    void OnStartClicked();
    void CheckForAudio();
    void AudioYes();
    void AudioNo();
    void StartButtonCallback();
    void ContinueToRoutine();

    // Playback controls.
    void OnPauseClicked();
    void OnPlayClicked();
    void Resume();
    void OnReviewClosed();
    void OnCCClicked();
    void OnAudioClicked();
    void OnPreviewClicked();
    void FontSizeButtonClicked();
    void SlowButtonClicked();
    void BackAfterInactivity();
    void StartInactivityCounting();
    void ShowInactivityBars(bool show);
    void UpdateSlowDownButton();
    void SetAudioIcon();
    void PreviewButtonIconAndMoveInfoMenu(bool animated);
    void OnApplicationFocus(bool focused) override;
    // A touch that drags over the player restarts the inactivity count.
    unsigned HandledPointerEvents() const override { return platform::IPointerHandler::Drag; }
    void OnDrag(platform::PointerEventData&) override { OnDrag(); }
    void OnDrag();
    // The pause a stop tap scheduled while the coach speaks no longer comes (resume, stop, end).
    void CancelScheduledPause();
    // Gives the device the volume the player forced back (end and stop of a routine).
    void RestoreForcedAudio();
    bool audioForced() const { return _audioForced; }
    // The quality-assurance buttons: 1 animation, 2 sound, 7 confirm.
    void SendTestFlag(int flag);

    // The stop and the end (the end of the pose sequence, then the end of playback).
    void OnStopClicked();
    void SaveBookmark();
    void CloseBookmark();
    void StopRoutine();
    void SaveRoutinePrefs();
    void BookmarkButtonClicked();
    void UpdateHistory();
    void EndSeq();
    void EndRoutine();
    void ContinueToRoutineEndAfterStop(const std::string& status, int consecutiveDays, int consecutiveWeek,
                                       int challengePoints, int totalPoints, int time);
    void ContinueToRoutineEndAfterFinish(const std::string& status, int consecutiveDays, int consecutiveWeek,
                                         int challengePoints, int totalPoints, int time);
    void AfterRoutine(int consecutiveDays, int consecutiveWeek, int challengePoints, int totalPoints);
    // The answer to a history sent while the routine is being built.
    void OnHistoryResponse(const std::string& status, int consecutiveDays, int consecutiveWeek, int challengePoints,
                           int totalPoints, int time);
    void CheckBadges();
    void ShowBadge();
    void TryAgainBadge();
    void GoToRoutineEnd();
    // A reload would rebuild the routine under the user: only while it is being built.
    void ReloadAfterReconnect() override;
    bool stopping() const { return _stopping; }
    BadgesDetails* badgePopup() const;

    void TryAgain();
    void GoToBody();
    void GoToPoses();
    void InfoClosed();

    // IRoutineScreen.
    void HideRuviBackgroundImage() override;
    void TourSoundStarted() override;
    void TourSoundEnded(bool startTour) override;
    bool PregnancyRoutine() override;
    void FirstRoutineChibiRuvi() override;
    void EnableInfoContainer() override;
    void TimerSet(float holdTime) override;
    void CountDownHoldTime(float holdTime) override;
    void CorrectProgressBar(float, float offset) override { _timerProgressTargetAmount += offset; }
    float timerProgressTargetAmount() const override { return _timerProgressTargetAmount; }
    void SetTimerProgressTargetAmount(float seconds) override { _timerProgressTargetAmount = seconds; }
    void ReleaseCristmasScene() override;
    void InstatiateTourScene() override;
    void SceneAdded() override { _tourSceneinstatiated = true; }
    void Loader(bool show) override;

    // Shows the controls of a playing routine (the info panel and timers).
    void ShowRoutineBars();
    void LeaveTourStop();

    // Read by tests and by the playback-side steps.
    RoutineState routineState() const { return _routineState; }
    ScreenName previousScreen() const { return _previousScreen; }
    float buildAmount() const { return _buildRoutineProgressBarAmount; }
    float buildTargetAmount() const { return _buildRoutineprogressBarTargetAmount; }
    bool isLoaded() const { return _isLoaded; }
    bool soundsDownloaded() const { return _soundsDownloaded; }
    bool tourSceneInstantiated() const { return _tourSceneinstatiated; }
    bool progressStart() const { return _progressStart; }
    bool inProgress() const { return _inProgress; }
    bool startButtonShown() const { return _buttonAnimationPlay; }
    int slowFactor() const { return _slowFactor; }
    bool routineHasWall() const { return _routinehasWall; }
    bool cristmasSceneLoaded() const { return _cristmasSceneLoaded; }
    platform::AudioSource* preRoutineSource() const { return _preloadSource.Get(); }
    float progressTime() const { return _progressTime; }
    bool paused() const { return _playButton && _playButton->activeSelf(); }
    // The bar that the friends' bubbles replace; none until they come.
    void SetFriendsBar(std::shared_ptr<FriendsBar> bar) { _friendsBar = bar ? std::move(bar) : std::make_shared<FriendsBar>(); }
    SceneController* sceneController() const { return _sceneController.Get(); }

private:
    void InitializeScreenMenu();
    void RoutineScreenInicialization();
    void ApplyPreloadMute();
    void StartBackgroundChain();
    void RequestRoutine();
    void BuildStep();
    // Start shows once everything it needs is there and the pre-routine text has ended.
    bool ReadyToStart() const;
    void RevealStartButton();
    void StopBuildRoutines();
    void ShowCoachImage(int index);
    void ShowWallImage();
    bool CoachIsDalmo() const;
    void ShowRoutineError(const std::string& message, ErrorTypes type, Action callback, bool newDesign);
    void LeaveForHome();
    // The background could not be placed: the routine runs in the plain gym.
    void FallBackToGym();
    std::string PerUser(const std::string& key) const;
    ProgressionVoice* voice() const;
    ProgressionStaging* staging() const;
    void FindCoachScene();
    platform::GameObject* LocationParent();

    platform::Coroutine Co_StreamPreRoutineSound(std::string soundName, bool prepText);
    platform::Coroutine DisplayPreRoutineText(float audioLength);
    platform::Coroutine Co_BeforeRuviImages();
    platform::Coroutine Co_InstatiateTourScene();
    platform::Coroutine Co_LoadSeasonalScene(std::string key);
    platform::Coroutine Co_InstatiateCristmasAsset();
    platform::Coroutine Co_ContinueToRoutine();
    platform::Coroutine Co_WaitForSilence();
    platform::Coroutine Co_PauseAfterDelay();
    platform::Coroutine Co_ResumeWhenSilent();
    platform::Coroutine Co_ReleaseButtons();
    platform::Coroutine Co_CollapseMenu();
    platform::Coroutine Co_Inactivity();
    platform::Coroutine Co_CountDownHoldTime(float holdTime, bool start);
    void PlaybackStep();
    void CountMinutes();
    void WriteRecoveryRecord();
    void ShowMenuLabels(bool shown);
    void ShowLabels(const platform::Ref<platform::GameObject>& button, bool shown);
    void ShowIcon(const platform::Ref<platform::GameObject>& button, int index);
    void MoveMenu(float controlsY, float menuY, float seconds);
    void ApplyCaptions();
    void SetTimeLabel(float seconds);
    void SetHoldSliders(float min, float max, float value);
    void ShowCoach(bool shown);
    void SetCamera(bool orthographic);
    void ApplyFontSize();
    // Per-frame steps 3 and 4: the end of the pose sequence and the end of playback.
    void EndStep();
    // Puts the history answer's handler in the connector's slot.
    void SetHistoryHandler(void (Routine::*handler)(const std::string&, int, int, int, int, int));
    // The result of an answered upload: points and streaks, the history no longer pending.
    void StoreHistory(int consecutiveDays, int consecutiveWeek, int challengePoints, int totalPoints);
    platform::Coroutine Co_HistoryAnswerLimit();
    // No answer within the limit: the stop leaves for the end screen, the end shows it without badges.
    void HistoryNotAnswered();
    // Leaves a stop whose upload was never answered: playback stopped, the time scale at 1, the
    // history left pending for the next start.
    void EndStopWithoutAnswer();
    // Stops waiting for the upload's answer; a later answer only records its result.
    void GiveUpHistory();
    void SetTimeScaleToOne();

    // State of the player.
    bool _cristmasSceneLoaded = false;
    bool _progressStart = false;
    bool _progressEnd = false;
    bool _inProgress = false;
    float _progressTime = 0.0f;
    float _buildRoutineProgressBarAmount = 0.0f;
    float _buildRoutineprogressBarTargetAmount = 0.0f;
    float _timerProgressTargetAmount = 0.0f;
    bool _isLoaded = false;
    RoutineState _routineState = RoutineState::None;
    bool _startClicked = false;
    bool _gotNewRoutine = false;
    bool _getRoutineError = false;
    float _nextGetFriendsProgressTIme = 60.0f;
    float _friendsTime = 0.0f;
    bool _infoShown = false;
    bool _soundsDownloaded = false;
    float _bannerXMove = 0.0f;
    float _nextSavePointsUpdateTime = 1.0f;
    float _nextSavePointsUpdatePeriod = 2.0f;
    bool _tourSceneinstatiated = false;
    bool _buttonAnimationPlay = false;
    int _slowFactor = 0;
    bool _routinehasWall = false;
    bool _lateLoad = false;
    ScreenName _previousScreen = ScreenName::Intro;

    // The pre-routine text has ended (or there was no first pre-routine clip).
    bool _preRoutineTextEnded = false;
    bool _audioForced = false;
    int _testAnchorMapId = 0;
    std::shared_ptr<FriendsBar> _friendsBar = std::make_shared<FriendsBar>();
    // A routine request is out and its answer still counts.
    bool _awaitingRoutine = false;
    // The missing gym was reported for this entry.
    bool _roomFailureShown = false;
    // A tour stop is asked for or plays, whose introduction brings the bars; false once the routine plays in the gym.
    bool _atTourStop = false;
    // Start was tapped for this entry.
    bool _startTapped = false;
    // From a stop's upload until its answer or the limit.
    bool _stopping = false;
    enum class HistoryUpload { None, Pending, Answered, GivenUp };
    HistoryUpload _historyUpload = HistoryUpload::None;
    // The end of playback waits for the upload's answer before the badges.
    bool _badgesDue = false;

    // The controls and their handlers, wired while the screen is enabled.
    std::vector<std::pair<platform::Ref<platform::Button>, void (Routine::*)()>> _controlHandlers;

    // Running timed routines.
    platform::CoroutineHandle _preRoutineTextRoutine, _secondClip, _coachImages, _tourScene, _seasonalScene, _startWait;
    platform::CoroutineHandle _pauseRoutine, _resumeRoutine, _buttonsRelease, _menuCollapse, _inactivity, _holdCountdown;
    platform::CoroutineHandle _historyLimit;
    platform::Tweener _bannerTween, _infoTween;
    platform::Tweener _buildTween;
    std::shared_ptr<platform::SceneLoadOperation> _cristmasHandle;

    // Views of the screen.
    platform::Ref<platform::Button> _startButton;
    platform::Ref<ButtonEffect> _startShine;
    platform::Ref<platform::Text> _preRoutineText;
    platform::Ref<platform::Text> _infoText;
    platform::Ref<platform::GameObject> _ruviWallImage, _dalmoWallImage;
    std::array<platform::Ref<platform::GameObject>, 3> _ruviBackgroundImages, _dalmoBackgroundImages;
    platform::Ref<platform::GameObject> _bottomPanel;
    platform::Ref<platform::Slider> _slider;
    platform::Ref<platform::Button> _preloadToggle;
    platform::Ref<platform::GameObject> _preloadOn, _preloadOff;
    platform::Ref<platform::GameObject> _controls, _slowDownButton, _inactivityButton, _playButton, _pauseButton;
    platform::Ref<platform::GameObject> _captionsButton, _captionsOff, _captionBackground, _routineBars;
    platform::Ref<platform::GameObject> _menu, _audioButton, _bookmarkButton, _previewButton, _textSizeButton, _stopButton;
    std::vector<platform::Ref<platform::GameObject>> _menuButtons;
    std::vector<float> _buttonsOriginalPosition;
    std::array<platform::Ref<platform::GameObject>, 4> _slowButtonIcons;
    platform::Ref<platform::Text> _slow25Label, _slow50Label, _slow75Label;
    platform::Ref<platform::GameObject> _infoContainer, _infoBottom, _infoRest, _infoFull, _infoHidden;
    platform::Ref<platform::Text> _timeLabel, _holdTimeLabel;
    platform::Ref<platform::Slider> _infoSlider1, _infoSlider2;
    platform::Ref<platform::GameObject> _testButtons;
    platform::Ref<platform::GameObject> _tourBanner;
    platform::Ref<platform::Text> _tourLabel, _cityLabel, _stopLabel;
    platform::Ref<platform::GameObject> _badgesBackground;
    platform::Ref<platform::GameObject> _badgePopup;
    platform::Ref<platform::AudioSource> _preloadSource;

    // The coach scene.
    platform::Ref<SceneController> _sceneController;
    platform::Ref<ProgressionManager> _progressionManager;
    platform::Ref<platform::Text> _caption;
    platform::Ref<platform::GameObject> _locations;

    // Records and services.
    std::shared_ptr<RoutineData> _routineData;
    std::shared_ptr<RoutineHandler> _routineHandler;
    std::shared_ptr<IAnalyticsEvents> _notificationHandler;
    std::shared_ptr<AccountHandler> _accountHandler;
    std::shared_ptr<BadgesData> _badgesData;
    std::shared_ptr<CustomizeRoutineData> _customizeRoutineData;
    std::shared_ptr<ToursHandler> _toursHandler;
    std::shared_ptr<ToursData> _toursData;
    std::shared_ptr<PlatformSettings> _platformSettings;
    std::shared_ptr<AudioHandler> _audioHandler;
};
