/*
 * Runs start-up as up to three waits side by side: the version check, the friend points, and a
 * chain of history, time-zone and flow requests. Show starts them, their callbacks set flags, and
 * Update gives up on those that take too long. Once the version, points and flow flags all stand,
 * Update calls RoutingStep, which picks the next screen. Callbacks can arrive late or after the
 * screen is gone, so they test a Ref and usually a flag or the chain step before acting.
 */
#include "account/Intro.h"

#include "account/SignInSteps.h"
#include "backend/AccountHandler.h"
#include "backend/ChibiRuviHandler.h"
#include "backend/ConnectorBase.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/MiscHandler.h"
#include "backend/NotificationData.h"
#include "backend/ProfileData.h"
#include "backend/ProfileHandler.h"
#include "backend/RoutineHandler.h"
#include "home/model/HomeState.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/services/Services.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/WaitForSeconds.h"
#include "shell/services/NotificationHandler.h"
#include "shell/model/Strings.h"
#include "shell/helpers/TabletDetectorHelper.h"
#include "shell/screens/ViewBuilder.h"

using platform::PlayerPrefs;

void Intro::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _accountHandler = container.TryResolve<AccountHandler>();
    _miscHandler = container.TryResolve<MiscHandler>();
    _profileHandler = container.TryResolve<ProfileHandler>();
    _routineHandler = container.TryResolve<RoutineHandler>();
    _chibiRuviHandler = container.TryResolve<ChibiRuviHandler>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _notificationData = container.TryResolve<NotificationData>();
    // The settings are copied, so the defaults stay when none are registered.
    if (auto settings = container.TryResolve<PlatformSettings>()) _platformSettings = *settings;
}

void Intro::Awake() {
    ScreenBase::Awake();
    if (!_coach) {
        // A coach picture already in the view is reused; one is built only when it is missing.
        auto* existing = gameObject()->FindChild(CoachName);
        _coach = existing ? existing->GetComponent<platform::Image>() : ViewBuilder::Picture(CoachName, gameObject());
    }
    ReadFontSize();
}

void Intro::Start() {
    ScreenBase::Start();
    if (TabletDetectorHelper::IsTabet() && _coach) {
        auto* transform = _coach->gameObject()->transform();
        glm::vec3 position = transform->localPosition();
        position.y = TabletCoachHeight;
        transform->SetLocalPosition(position);
    }
}

void Intro::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // Makes a configuration wait left over from an earlier show end itself.
    ++_shows;
    if (_analytics) _analytics->LogEvent("open_application");
    platform::Services::SessionRecording().SendEvent("intro screen");
    PlayerPrefs::DeleteKey(Strings::SpinAnimationOncePerSession);
    _friendPoints = 0;

    const bool signedIn = _accountHandler && _accountHandler->IsLoggedIn();
    if (signedIn) {
        if (_miscHandler) {
            platform::Ref<Intro> self(this);
            _miscHandler->OnGetPointsResponse = [self](int totalFriendPoints) {
                // Once the wait was given up, this flag is false and a late answer is dropped, so
                // points cannot appear after routing has moved on.
                if (!self || !self->_pointsAwaited) return;
                self->_pointsAwaited = false;
                self->_friendPoints = totalFriendPoints;
                self->_getPointsReceived = true;
            };
            // Set before the request, as an immediate answer would otherwise be ignored.
            _pointsAwaited = true;
            _pointsWait = 0.0f;
            _miscHandler->GetFriendPoints();
        } else {
            // With nobody to ask, the points count as received; otherwise routing would never
            // start.
            _getPointsReceived = true;
        }
        if (!_accountHandler->GoogleDeepLinkActivated && _profileHandler) {
            // The request only fills the shared profile from the server.
            _profileHandler->OnProfileResponse = [](bool, const std::string&) {};
            _profileHandler->GetMyProfile();
        }
        // A token refresh caused by any start-up request ends with the push-token report.
        std::weak_ptr<AccountHandler> account = _accountHandler;
        std::weak_ptr<NotificationData> notificationData = _notificationData;
        ConnectorBase::ContinueAction = [account, notificationData] {
            auto handler = account.lock();
            auto data = notificationData.lock();
            if (handler) handler->UpdateFirebaseToken(data ? data->FirebaseToken : std::string());
        };
    } else {
        _getPointsReceived = true;
        // The flag is written right after its first use, so the handler is told once per install
        // and not at every signed-out start.
        if (PlayerPrefs::GetInt(Strings::FirstRunAfterInstall, 0) == 0) {
            if (_notificationHandler) _notificationHandler->RunButNotSignedIn();
            PlayerPrefs::SetInt(Strings::FirstRunAfterInstall, 1);
        }
    }

    // Reset before the request, so that an immediate answer is not undone. Without a handler this
    // wait simply runs out, and start-up goes on after WaitLimit.
    _versionAwaited = true;
    _versionTimedOut = false;
    _versionWait = 0.0f;
    if (_miscHandler) {
        platform::Ref<Intro> self(this);
        _miscHandler->OnVersionResponse = [self](int minimumVersion, int currentVersion) {
            if (self) self->OnVersionResponse(minimumVersion, currentVersion);
        };
        _miscHandler->GetVersion();
    }

    if (signedIn)
        StartHistory();
    else
        _chibiReceived = true;
    PlayerPrefs::SetInt(Strings::FirstRunSplash, 0);
}

// Restarting the clock here gives each step its own 15 seconds, so a chain in which nothing
// answers takes about 45 seconds in all.
void Intro::SetChainStep(ChainStep step) {
    _chainStep = step;
    _chainWait = 0.0f;
}

void Intro::StartHistory() {
    if (!_routineHandler) {
        OnHistoryAnswered();
        return;
    }
    platform::Ref<Intro> self(this);
    _routineHandler->OnHistoryResponse = [self](const std::string&, int, int, int, int, int) {
        // The step test drops an answer that comes after Update has already moved the chain on;
        // without it, the later requests would be sent twice.
        if (self && self->_chainStep == ChainStep::History) self->OnHistoryAnswered();
    };
    SetChainStep(ChainStep::History);
    _routineHandler->CheckIfHistryIsSent();
}

// Reached by an answer, by a timeout or by a missing handler. The step is set before the request,
// because the callback accepts an answer only in that step.
void Intro::OnHistoryAnswered() {
    SetChainStep(ChainStep::Timezone);
    if (!_routineHandler) {
        OnTimezoneAnswered(false);
        return;
    }
    platform::Ref<Intro> self(this);
    _routineHandler->OnUpdateTimezoneResponse = [self](bool onboardingSeen) {
        if (self && self->_chainStep == ChainStep::Timezone) self->OnTimezoneAnswered(onboardingSeen);
    };
    _routineHandler->UpdateTimezone();
}

void Intro::OnTimezoneAnswered(bool onboardingSeen) {
    // A timeout or a missing handler passes false here; RoutingStep can still raise the flag from
    // the stored preference.
    _onboarding_seen = onboardingSeen;
    HideLoading();
    SetChainStep(ChainStep::Flows);
    if (!_chibiRuviHandler) {
        OnFlowsAnswered();
        return;
    }
    platform::Ref<Intro> self(this);
    _chibiRuviHandler->OnGetGetChibiRuvisResponse = [self](bool, const std::string&) {
        if (self && self->_chainStep == ChainStep::Flows) self->OnFlowsAnswered();
    };
    _chibiRuviHandler->GetChibiRuvis();
}

// Ends the chain whether the flows loaded or not, which is what lets Update route.
void Intro::OnFlowsAnswered() {
    SetChainStep(ChainStep::Done);
    _chibiReceived = true;
    HideLoading();
}

void Intro::OnVersionResponse(int minimumVersion, int currentVersion) {
    if (_accountHandler && _accountHandler->GoogleDeepLinkActivated) return;
    // Read before the flags are cleared, since it tells an answer in time from one after the
    // timeout.
    const bool lateAnswer = _versionTimedOut;
    _versionAwaited = false;
    _versionTimedOut = false;
    const int build = _platformSettings.BuildVersion;
    // For build 10, a minimum of 12 requires the update; a minimum of 8 with a current 12 only
    // offers it; and a minimum of 8 with a current 10 passes.
    if (build < minimumVersion) {
        // Even after the wait gave up on it: this build may not go on.
        ShowVersionSheet(::SheetType::VersionRequiredSheet);
        return;
    }
    // Start-up went on without this answer; an optional update is not worth interrupting it.
    if (lateAnswer) return;
    if (build < currentVersion)
        ShowVersionSheet(::SheetType::VersionAvailableSheet);
    else
        _versionPassed = true;
}

void Intro::ShowVersionSheet(::SheetType type) {
    platform::Ref<Intro> self(this);
    Action confirm = [self] {
        if (self) self->OpenStorePage();
    };
    // Stays empty for the required update, so that sheet gets no action that continues start-up.
    // For the optional one, cancelling goes on to routing.
    Action cancel;
    if (type == ::SheetType::VersionAvailableSheet)
        cancel = [self] {
            if (self) self->RoutingStep();
        };
    ShowSheet(type, confirm, cancel);
}

void Intro::OpenStorePage() {
    const std::string& address = Strings::StorePageAddress();
    if (address.empty()) {
        platform::Log::Warning("No store page address is configured");
        return;
    }
    platform::Services::Browser().OpenUrl(address);
}

void Intro::Update() {
    ScreenBase::Update();
    const float dt = platform::Time::deltaTime();

    // The awaited flag stays set after a timeout, so the second test is what stops the warning and
    // the pass from repeating each frame.
    if (_versionAwaited && !_versionTimedOut) {
        _versionWait += dt;
        if (_versionWait >= WaitLimit) {
            platform::Log::Warning("The version check got no answer in time; start-up goes on");
            _versionTimedOut = true;
            _versionPassed = true;
        }
    }
    if (_pointsAwaited) {
        _pointsWait += dt;
        if (_pointsWait >= WaitLimit) {
            _pointsAwaited = false;
            _getPointsReceived = true;
        }
    }
    if (_chainStep != ChainStep::None && _chainStep != ChainStep::Done) {
        _chainWait += dt;
        if (_chainWait >= WaitLimit) {
            platform::Log::Warning("A start-up request got no answer in time; start-up goes on");
            // A timeout calls the same method as an answer would, so the chain moves on by one
            // path. The last two steps lose only what the answer would have brought.
            switch (_chainStep) {
            case ChainStep::History: OnHistoryAnswered(); break;
            case ChainStep::Timezone: OnTimezoneAnswered(false); break;
            case ChainStep::Flows: OnFlowsAnswered(); break;
            default: break;
            }
        }
    }

    if (_versionPassed && _getPointsReceived && _chibiReceived) {
        // Cleared before routing so that this block runs once per pass rather than every frame.
        // When a deep link is active, the pass is used up without routing.
        _versionPassed = false;
        if (!(_accountHandler && _accountHandler->GoogleDeepLinkActivated)) RoutingStep();
    }

    _currentTimeoutSlow += dt;
    // The counter restarts after each report, so a screen that stays active reports about every
    // 180 seconds.
    if (_currentTimeoutSlow > SlowStartEvent && IsActive) {
        platform::Services::SessionRecording().SendEvent("loading long intro");
        _currentTimeoutSlow = 0.0f;
    }
}

void Intro::RoutingStep() {
    // The stored onboarding mark is keyed by e-mail, so one user's mark does not count for another
    // on the same device.
    const std::string email = _profileData ? _profileData->email : std::string();
    if (!_onboarding_seen && PlayerPrefs::HasKey(Strings::UserKey(Strings::OnBoardingSeen, email)))
        _onboarding_seen = true;
    if (_friendPoints != 0) {
        // Zeroed before the popup opens, because both of its actions call this method again; the
        // second run then finds 0 and goes on to a screen.
        _friendPoints = 0;
        platform::Ref<Intro> self(this);
        Action again = [self] {
            if (self) self->RoutingStep();
        };
        ShowPopup(::ScreenName::FriendPoints, again, again, "");
        return;
    }
    if (!SignInSteps::SignedIn()) {
        StartCoroutine(Co_WaitForRemoteConfig());
        return;
    }
    // Home needs both the finished chain and a seen onboarding; otherwise the user starts at
    // LanguageSelection.
    if (_chibiReceived && _onboarding_seen)
        GoToScreen(::ScreenName::Home, ::ScreenName::Intro);
    else
        GoToScreen(::ScreenName::LanguageSelection);
}

platform::Coroutine Intro::Co_WaitForRemoteConfig() {
    // Kept to compare after each pause: a newer show has its own routing, and this one must not
    // also send the user to Signup.
    const int show = _shows;
    float waited = 0.0f;
    while (!HomeState::RemoteConfigInitialized && !HomeState::RemoteConfigSettled && waited < WaitLimit) {
        co_await platform::WaitForSeconds(RemoteConfigPoll);
        // Adds the poll interval rather than measured time, so the loop ends after about 75 polls
        // of 0.2 seconds.
        waited += RemoteConfigPoll;
        if (show != _shows) co_return;
    }
    // Going on to Signup happens in either case; a timeout only adds the warning.
    if (waited >= WaitLimit) platform::Log::Warning("The remote configuration did not settle in time; start-up goes on");
    GoToScreen(::ScreenName::Signup);
}
