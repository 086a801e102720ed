#pragma once
#include "platform/ui/Image.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "shell/model/PlatformSettings.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

class AccountHandler;
class ChibiRuviHandler;
class IAnalyticsEvents;
class MiscHandler;
class NotificationData;
class NotificationHandler;
class ProfileHandler;
class RoutineHandler;

// The first screen of the main scene: restores a stored sign-in, checks the build against the back
// end's versions, loads what the home screen needs first for a signed-in user, then routes to
// Signup, Home or LanguageSelection. Shows only the coach picture. No wait here is endless: each
// answer it waits for counts as failed after WaitLimit seconds of game time.
class Intro : public ScreenBase {
public:
    inline static const std::string CoachName = "Coach";
    static constexpr float TabletCoachHeight = 138.0f;
    // Seconds between two looks at the remote configuration, and the bound of every wait.
    static constexpr float RemoteConfigPoll = 0.2f;
    static constexpr float WaitLimit = 15.0f;
    static constexpr float SlowStartEvent = 180.0f;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    void SetPlatformSettings(const PlatformSettings& settings) { _platformSettings = settings; }

    // The version answer: minimum and current build of the back end.
    void OnVersionResponse(int minimumVersion, int currentVersion);
    void RoutingStep();

    bool VersionPassed() const { return _versionPassed; }
    bool _getPointsReceived = false;
    bool _chibiReceived = false;
    int _friendPoints = 0;
    bool _onboarding_seen = false;
    float _currentTimeoutSlow = 0.0f;

private:
    // The signed-in chain: history re-send, time-zone update, coach-guide flows.
    enum class ChainStep { None, History, Timezone, Flows, Done };

    void StartHistory();
    void OnHistoryAnswered();
    void OnTimezoneAnswered(bool onboardingSeen);
    void OnFlowsAnswered();
    void SetChainStep(ChainStep step);
    void OpenStorePage();
    void ShowVersionSheet(::SheetType type);
    platform::Coroutine Co_WaitForRemoteConfig();

    std::shared_ptr<AccountHandler> _accountHandler;
    std::shared_ptr<MiscHandler> _miscHandler;
    std::shared_ptr<ProfileHandler> _profileHandler;
    std::shared_ptr<RoutineHandler> _routineHandler;
    std::shared_ptr<ChibiRuviHandler> _chibiRuviHandler;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<NotificationData> _notificationData;
    PlatformSettings _platformSettings;
    platform::Ref<platform::Image> _coach;

    bool _versionPassed = false;
    // Waiting for the version answer since the last show; a late answer can still require an update.
    bool _versionAwaited = false;
    bool _versionTimedOut = false;
    float _versionWait = 0.0f;
    bool _pointsAwaited = false;
    float _pointsWait = 0.0f;
    ChainStep _chainStep = ChainStep::None;
    float _chainWait = 0.0f;
    // Counts shows: a remote-configuration wait of an earlier show ends quietly.
    int _shows = 0;
};
