#pragma once
#include "backend/ChibiRuviData.h"
#include "home/model/HomeState.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "shell/model/PlatformSettings.h"
#include "shell/screens/ScreenBase.h"

#include <deque>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class GameObject;
class InputField;
class Text;
class Transform;
struct RemoteConfigAnswer;
} // namespace platform
class AccountHandler;
class ChallengesHandler;
class ChibiRuviHandler;
class GoalHandler;
class IAnalyticsEvents;
class LanguagesHandler;
class MiscHandler;
class NavigationBar;
class NotificationHandler;
class RoutineHandler;
class Wheel;
struct ABTestingData;
struct ChallengeData;
struct ChibiRuviData;
struct GoalData;
struct RoutineData;

// The main screen after sign-in: the minutes dial with its field and minute buttons, Start and
// help. Each entry from another screen runs the start-up chain (friend points, the first chain's
// history re-send and guide reload, the goal, the intro animation with a stored invitation, the
// goal-reached sheet, the coach guide); the tab bar stays locked until the chain is over. Its
// object's creation starts the remote-configuration fetch. Its static fields are the app's
// process-wide flags.
class Home : public ScreenBase, public HomeState {
public:
    static constexpr int LowerMinutesLimit = 3;
    static constexpr int UpperMinutesLimit = 60;
    inline static const std::string DefaultTime = "15";
    static constexpr float _wheelAnimationTime = 0.7f;
    // Seconds of game time after which the configuration counts as settled without an answer.
    static constexpr float RemoteConfigWait = 10.0f;
    // Seconds the chain waits for the history re-send and the time-zone answer.
    static constexpr float RefreshAnswerWait = 10.0f;
    static constexpr int MinuteButtonCount = 13;
    static constexpr float DialScale = 1.15f;
    inline static const std::string LocalAppString = "local app string";

    inline static const std::string HeaderName = "Header";
    inline static const std::string HelpName = "Help";
    inline static const std::string MinutesFieldName = "MinutesField";
    // Minute buttons are "Minutes0" (0 minutes) to "Minutes12" (60 minutes).
    inline static const std::string MinuteButtonName = "Minutes";
    inline static const std::string DialName = "Dial";
    inline static const std::string FillName = "Fill";
    inline static const std::string SpinArrowsName = "SpinArrows";
    inline static const std::string StartName = "Start";

    // Adds the screen to its object and builds its views.
    static Home* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void TimeoutFallback() override;

    bool HomeScreenActive() const { return IsActive; }
    // Chain step 6: after the intro animation.
    void AfterHomeScreenAnimation();
    // The coach guide's forced run: every forced flow not yet recorded as shown, each on its
    // screen, then the home screen's own messages; the tab bar unlocks when they are over.
    void PlayChibi();
    // The screen a forced flow plays on, or none for a name the app has no screen for.
    static std::optional<::ScreenName> ForcedFlowScreen(const std::string& screen);
    void TryAgain();

    void OnStartClicked();
    void StartButtonCallback();
    void OnMinuteButton(int index);
    void OnSpinArrowsClicked();
    void OnWheelReleased();
    void OnMinutesChanged(const std::string& text);
    void OnHelpClicked();

    void SetPlatformSettings(const PlatformSettings& settings) { _platformSettings = settings; }

    int SelectedMinutes() const { return _selectedMinutes; }
    // The dial's reading in minutes, a full turn read as 60.
    int DialMinutes() const;
    int GoalTime() const { return _goalTime; }
    bool SpinRunning() const { return _spinCoorutine.IsRunning(); }

    platform::Ref<platform::Text> _headerText;
    platform::Ref<platform::Button> _helpButton;
    platform::Ref<platform::InputField> _minutesField;
    std::vector<platform::Ref<platform::Button>> _minuteButtons;
    platform::Ref<Wheel> _wheel;
    platform::Ref<platform::Transform> _wheelTransform;
    platform::Ref<platform::Button> _spinArrows;
    platform::Ref<platform::Button> _startButton;
    platform::Ref<NavigationBar> _navigationBar;

private:
    // Remote configuration.
    void FetchRemoteConfig();
    void OnRemoteConfigFetched(const platform::RemoteConfigAnswer& answer);
    void SettleRemoteConfig();
    platform::Coroutine Co_SettleRemoteConfig();

    // The chain.
    void SendSideRequests();
    void OnGetPointsResponse(int totalFriendPoints);
    void RefreshAfterSignIn();
    void AfterHistory();
    void AfterTimezone();
    void RequestGoal();
    void OnGetGoalResponse(bool success);
    void GoalStep();
    void GoalReachedCheck();
    void OnConfirmChallengeResponse(bool success, const std::string& message, const std::string& error);
    void ApplyConfirmationError(const std::string& message, const std::string& error, bool fromChain);
    void OpenChallengeList();
    // Back from a popup the chain opened: the screen takes input again, the chain goes on.
    Action BackToChain(void (Home::*step)());
    // Runs then once: on the first call of the returned action or after seconds, whichever is first.
    std::function<void()> Bounded(float seconds, void (Home::*then)());
    platform::Coroutine Co_Bound(std::shared_ptr<bool> done, float seconds, void (Home::*then)());

    // The coach guide.
    platform::Coroutine Co_PlayForced();
    void PlayNextForced();
    // The run is over; the home screen's messages follow unless a flow could not be matched.
    void EndForcedRun(bool homeMessages = true);
    void HomeMessages();
    // Asks the guide service for the screen's flow and opens the overlay on it; false when none.
    // then follows the flow's end, option the option button of a flow that is not forced.
    bool PlayGuideFlow(const std::string& screen, bool forced, Action then, Action option);

    // The intro animation and the dial spin.
    platform::Coroutine Co_IntroAnimation();
    platform::Coroutine Co_Spin();
    void StopSpin();
    void SetSpinArrowsInteractable(bool interactable);

    void SetMinutesText(int minutes);
    void StoreLastMinutes(int minutes);
    void ShowConnectionError();
    void EnableTabBar();
    void DisableTabBar();
    NavigationBar* TabBar();
    std::string UserKey(const std::string& name) const;
    void LogEvent(const std::string& name);

    std::shared_ptr<RoutineHandler> _routineHandler;
    std::shared_ptr<GoalHandler> _goalHandler;
    std::shared_ptr<MiscHandler> _miscHandler;
    std::shared_ptr<AccountHandler> _accountHandler;
    std::shared_ptr<ChallengesHandler> _challengesHandler;
    std::shared_ptr<LanguagesHandler> _languagesHandler;
    std::shared_ptr<ChibiRuviHandler> _chibiRuviHandler;
    std::shared_ptr<GoalData> _goalData;
    std::shared_ptr<RoutineData> _routineData;
    std::shared_ptr<ChallengeData> _challengeData;
    std::shared_ptr<ABTestingData> _abTestingData;
    std::shared_ptr<ChibiRuviData> _chibiRuviData;
    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    PlatformSettings _platformSettings;

    int _selectedMinutes = 0;
    int _goalTime = 15;
    platform::CoroutineHandle _spinCoorutine;
    platform::CoroutineHandle _introCoorutine;
    bool _goalReachedSheetShown = false;
    std::deque<ChibiRuviMsg> _chibiForcedQueue;
    bool _remoteConfigStarted = false;
};
