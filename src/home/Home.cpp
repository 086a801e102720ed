/*
 * Runs the home screen, where a dial, a text field and minute buttons choose the minutes for a
 * routine. Show locks the tab bar and starts a chain of requests in which an answer triggers the
 * next step: friend points, history, time zone, guide data, goal. After the goal come the
 * first-visit animation, a stored challenge confirmation, the goal celebration and the guide
 * messages. Steps set the response callback before sending, and ways out of the chain unlock the
 * tab bar. The three inputs meet in _selectedMinutes, which Start passes on.
 */
#include "home/Home.h"

#include "backend/ABTestMessage.h"
#include "backend/ABTestingData.h"
#include "backend/AccountHandler.h"
#include "backend/ChallengeData.h"
#include "backend/ChallengesHandler.h"
#include "backend/ChibiRuviHandler.h"
#include "backend/GoalData.h"
#include "backend/GoalHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/LanguagesHandler.h"
#include "backend/MiscHandler.h"
#include "backend/ProfileData.h"
#include "backend/RoutineData.h"
#include "backend/RoutineHandler.h"
#include "home/ChibiRuviScreen.h"
#include "home/Wheel.h"
#include "home/WheelMath.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/runtime/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/services/IRemoteConfig.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/locale/Localization.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/runtime/RectTransform.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForEndOfFrame.h"
#include "platform/runtime/WaitForSeconds.h"
#include "shell/services/AdjustHelper.h"
#include "shell/model/DeviceIdHelper.h"
#include "shell/model/InvariantNumber.h"
#include "shell/model/Languages.h"
#include "shell/screens/NavigationBar.h"
#include "shell/services/NotificationHandler.h"
#include "shell/model/Strings.h"
#include "shell/screens/ViewBuilder.h"

#include <algorithm>

namespace {

// The list tab a forced flow of a challenge tab opens on.
std::optional<ChallengeTabs> ChallengeTabOf(const std::string& screen) {
    if (screen == "Challenge_New") return ChallengeTabs::New;
    if (screen == "Challenge_Pending") return ChallengeTabs::Pending;
    if (screen == "Challenge_Active") return ChallengeTabs::Active;
    if (screen == "Challenge_Completed") return ChallengeTabs::Completed;
    // Names outside the four tabs give no value, which ForcedFlowScreen uses to tell a real tab
    // from another text with the same prefix.
    return std::nullopt;
}

platform::RectTransform* RectOf(platform::GameObject* object) {
    // The cast is unchecked, so this may only be given objects whose transform is a RectTransform.
    return static_cast<platform::RectTransform*>(object->transform());
}

void Place(platform::GameObject* object, glm::vec2 size, glm::vec2 offset) {
    RectOf(object)->SetSizeDelta(size);
    RectOf(object)->SetAnchoredPosition(offset);
}

// With limits of 3 and 60, an input of 1 becomes 3 and 75 becomes 60.
int Clamped(int minutes) { return std::clamp(minutes, Home::LowerMinutesLimit, Home::UpperMinutesLimit); }

} // namespace

// ---- views ----

Home* Home::Build(platform::GameObject& view) {
    auto* home = view.AddComponent<Home>();
    home->_headerText = ViewBuilder::Label(HeaderName, &view);
    platform::LocalizedLabel::Bind(home->_headerText, Strings::Home_TimeTo);
    Place(home->_headerText->gameObject(), {900, 120}, {0, 700});
    home->_helpButton = ViewBuilder::BouncyButton(HelpName, &view);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(home->_helpButton.Get()), "Home/Help");
    Place(home->_helpButton->gameObject(), {100, 100}, {430, 700});

    auto* dial = ViewBuilder::Picture(DialName, &view);
    Place(dial->gameObject(), {600, 600}, {0, 150});
    home->_wheel = dial->gameObject()->AddComponent<Wheel>();
    home->_wheel->UIElement = dial;
    home->_wheelTransform = dial->transform();
    // A finger chooses 3 to 60 minutes.
    home->_wheel->MinimumSteeringAngle = static_cast<float>(LowerMinutesLimit) * WheelMath::DegreesPerMinute;
    home->_wheel->MaximumSteeringAngle = static_cast<float>(UpperMinutesLimit) * WheelMath::DegreesPerMinute;
    auto* fill = ViewBuilder::Picture(FillName, &view);
    // The fill has the dial's size and position and is added after it, so it would catch the
    // finger if it took touches.
    fill->SetRaycastTarget(false);
    Place(fill->gameObject(), {600, 600}, {0, 150});
    home->_wheel->_fillWheel = fill;
    // Over the dial; takes touches only while the first-visit spin runs.
    auto* arrows = ViewBuilder::View(SpinArrowsName, &view);
    Place(arrows, {600, 600}, {0, 150});
    arrows->AddComponent<platform::Image>()->SetRaycastTarget(false);
    home->_spinArrows = arrows->AddComponent<platform::Button>();
    home->_spinArrows->SetInteractable(false);

    auto* field = ViewBuilder::View(MinutesFieldName, &view);
    Place(field, {240, 120}, {0, 150});
    field->AddComponent<platform::Image>();
    home->_minutesField = field->AddComponent<platform::InputField>();
    home->_minutesField->SetContentType(platform::InputField::ContentType::IntegerNumber);
    // Two digits are enough for the upper limit. Entries such as 0 or 75 can still be typed and
    // are brought into range by OnMinutesChanged.
    home->_minutesField->SetCharacterLimit(2);
    home->_minutesField->SetTextComponent(ViewBuilder::Label("Text", field));
    // Drawn above the dial so a tap on it reaches the field.
    field->transform()->SetAsLastSibling();

    auto* buttons = ViewBuilder::View("MinuteButtons", &view);
    Place(buttons, {1000, 120}, {0, -300});
    // Button i stands for 5 * i minutes, the same formula OnMinuteButton uses, so the two must
    // change together. Button 6 reads 30 and sits at x = -480 + 480 = 0, the middle of the row.
    for (int i = 0; i < MinuteButtonCount; ++i) {
        auto* button = ViewBuilder::BouncyButton(MinuteButtonName + std::to_string(i), buttons);
        ViewBuilder::LabelOf(button)->SetText(std::to_string(5 * i));
        Place(button->gameObject(), {70, 100}, {-480.0f + 80.0f * static_cast<float>(i), 0});
        home->_minuteButtons.push_back(button);
    }
    home->_startButton = ViewBuilder::BouncyButton(StartName, &view);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(home->_startButton.Get()), "Home/START");
    Place(home->_startButton->gameObject(), {500, 140}, {0, -520});
    return home;
}

void Home::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // Services that are not registered leave null pointers here, which is why the steps of the
    // chain test a handler before they use it.
    _routineHandler = container.TryResolve<RoutineHandler>();
    _goalHandler = container.TryResolve<GoalHandler>();
    _miscHandler = container.TryResolve<MiscHandler>();
    _accountHandler = container.TryResolve<AccountHandler>();
    _challengesHandler = container.TryResolve<ChallengesHandler>();
    _languagesHandler = container.TryResolve<LanguagesHandler>();
    _chibiRuviHandler = container.TryResolve<ChibiRuviHandler>();
    _chibiRuviData = container.TryResolve<ChibiRuviData>();
    _goalData = container.TryResolve<GoalData>();
    _routineData = container.TryResolve<RoutineData>();
    _challengeData = container.TryResolve<ChallengeData>();
    _abTestingData = container.TryResolve<ABTestingData>();
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
    if (auto settings = container.TryResolve<PlatformSettings>()) _platformSettings = *settings;
}

void Home::Start() {
    ScreenBase::Start();
    // Set once for the life of the screen, unlike the click listeners, which come and go with
    // OnEnable and OnDisable.
    if (auto* wheel = _wheel.Get()) {
        platform::Ref<Home> self(this);
        wheel->OnWheelReleased = [self] {
            if (self) self->OnWheelReleased();
        };
    }
    FetchRemoteConfig();
}

void Home::OnEnable() {
    ScreenBase::OnEnable();
    // Listeners share a Ref to this screen and test it on each call, because a click can arrive
    // after the object is gone. Start and Help test IsActive inside their handlers; the others are
    // tested in the listener.
    platform::Ref<Home> self(this);
    if (auto* start = _startButton.Get()) start->onClick.AddListener([self] {
        if (self) self->OnStartClicked();
    });
    for (int i = 0; i < static_cast<int>(_minuteButtons.size()); ++i)
        if (auto* button = _minuteButtons[i].Get()) button->onClick.AddListener([self, i] {
            if (self && self->IsActive) self->OnMinuteButton(i);
        });
    if (auto* arrows = _spinArrows.Get()) arrows->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnSpinArrowsClicked();
    });
    if (auto* help = _helpButton.Get()) help->onClick.AddListener([self] {
        if (self) self->OnHelpClicked();
    });
    if (auto* field = _minutesField.Get()) {
        // Leaving the field can raise both events. The second call gets the same text and ends in
        // the same minutes, so handling both does no harm, while an empty text is ignored.
        field->onEndEdit.AddListener([self](const std::string& text) {
            if (self && self->IsActive) self->OnMinutesChanged(text);
        });
        field->onDeselect.AddListener([self](const std::string& text) {
            if (self && self->IsActive) self->OnMinutesChanged(text);
        });
    }
}

// Removes what OnEnable added, since another enable would otherwise stack a second set of
// listeners and run each handler twice.
void Home::OnDisable() {
    ScreenBase::OnDisable();
    if (auto* start = _startButton.Get()) start->onClick.RemoveAllListeners();
    for (auto& button : _minuteButtons)
        if (auto* b = button.Get()) b->onClick.RemoveAllListeners();
    if (auto* arrows = _spinArrows.Get()) arrows->onClick.RemoveAllListeners();
    if (auto* help = _helpButton.Get()) help->onClick.RemoveAllListeners();
    if (auto* field = _minutesField.Get()) {
        field->onEndEdit.RemoveAllListeners();
        field->onDeselect.RemoveAllListeners();
    }
}

// ---- remote configuration ----

void Home::FetchRemoteConfig() {
    // The configuration is requested once per screen object, however often this is called.
    if (_remoteConfigStarted) return;
    _remoteConfigStarted = true;
    if (_abTestingData) _abTestingData->Test_string = LocalAppString;
    // The timer starts before any request, so RemoteConfigSettled becomes true even if none of the
    // callbacks below ever comes.
    StartCoroutine(Co_SettleRemoteConfig());
    auto& config = platform::Services::RemoteConfig();
    platform::Ref<Home> self(this);
    const auto fetch = [self] {
        if (!self) return;
        auto& service = platform::Services::RemoteConfig();
        service.SetCustomUserId(platform::Application::buildGUID());
        service.Fetch([self](const platform::RemoteConfigAnswer& answer) {
            if (self) self->OnRemoteConfigFetched(answer);
        });
    };
    // Without a connection the initialisation and sign-in are skipped and the fetch is tried
    // directly. With one, the order is initialise, sign in if needed, fetch, and a failure on the
    // way settles the configuration without values.
    if (!TestConnection()) {
        fetch();
        return;
    }
    config.Initialize([self, fetch](bool ok) {
        if (!self) return;
        if (!ok) {
            self->SettleRemoteConfig();
            return;
        }
        auto& service = platform::Services::RemoteConfig();
        if (service.IsSignedIn()) {
            fetch();
            return;
        }
        service.SignInAnonymously([self, fetch](bool signedIn) {
            if (!self) return;
            if (signedIn)
                fetch();
            else
                self->SettleRemoteConfig();
        });
    });
}

void Home::OnRemoteConfigFetched(const platform::RemoteConfigAnswer& answer) {
    if (!answer.Succeeded) {
        platform::Log::Warning("Remote configuration not fetched: " + answer.Error);
        SettleRemoteConfig();
        return;
    }
    // Values from any other origin are not copied, so the local test string set at the start of
    // the request stays in place and RemoteConfigInitialized keeps its value.
    if (answer.Origin == platform::RemoteConfigOrigin::Remote) {
        if (auto* ab = _abTestingData.get()) {
            ab->Test_string = answer.GetString("test");
            ab->Test_favorite_button = answer.GetBool(Strings::ABTestingFavorite);
            ab->Ob_screen_order = answer.GetBool(Strings::Ob_screen_order);
            ab->Signup_text = answer.GetBool(Strings::signup_text);
        }
        RemoteConfigInitialized = true;
    }
    // Settled before the report below, so whatever waits for the configuration does not depend on
    // an account handler or a device id.
    SettleRemoteConfig();
    if (!_accountHandler) return;
    std::string deviceId;
    // A device id that cannot be read does not stop the report; it goes out with an empty one.
    try {
        deviceId = DeviceIdHelper::GetDeviceId();
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("A/B report sent without a device id: ") + error.what());
    }
    const std::string userId = _profileData ? std::to_string(_profileData->user_id) : "0";
    _accountHandler->SendDeviceId(userId, deviceId, std::to_string(_platformSettings.BuildVersion),
                                  ABTestMessage::opened);
}

void Home::SettleRemoteConfig() { RemoteConfigSettled = true; }

platform::Coroutine Home::Co_SettleRemoteConfig() {
    co_await platform::WaitForSeconds(RemoteConfigWait);
    // The timer is never cancelled, so it also ends after a normal answer. Then it logs nothing,
    // and setting the flag again changes nothing.
    if (!RemoteConfigSettled) platform::Log::Warning("Remote configuration gave no answer; going on without it");
    SettleRemoteConfig();
}

// ---- entry ----

void Home::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    DisableTabBar();
    // A forced guide flow may itself navigate to this screen. PlayChibi then returns early because
    // the run is in progress, so the tab bar stays locked and the chain is not started a second
    // time.
    if (ChibiForcedPlaying) {
        PlayChibi();
        return;
    }
    // Until the intro has played, the header, dial and start button begin at scale 0.
    // Co_IntroAnimation grows them, and StartButtonCallback sets their final scale directly.
    if (!HomeAnimationPlayed) {
        for (platform::Transform* part : {_headerText ? _headerText->transform() : nullptr, _wheelTransform.Get(),
                                          _startButton ? _startButton->transform() : nullptr})
            if (part) part->SetLocalScale(glm::vec3(0.0f));
    }
    if (!ReadNotificationState) NotificationsState();
    if (!TestConnection()) ShowConnectionError();
    if (gotoScreenSignal.PreviousScreenName == ::ScreenName::Home) {
        // No chain runs, so none will unlock the tab bar.
        EnableTabBar();
        return;
    }
    ShowLoading(true);
    if (_miscHandler) {
        platform::Ref<Home> self(this);
        // Assigned before the request, so an answer that arrives during the call already finds its
        // callback.
        _miscHandler->OnGetPointsResponse = [self](int total) {
            if (self) self->OnGetPointsResponse(total);
        };
        _miscHandler->GetFriendPoints();
    }
    // These requests run beside the chain. None of their answers moves it forward, so a slow one
    // does not delay the goal.
    SendSideRequests();
}

void Home::SendSideRequests() {
    if (_notificationHandler) {
        _notificationHandler->EnableNotifications(true);
        _notificationHandler->CancelRegisteredButNotRun();
        _notificationHandler->CancelRunButNotSignedIn();
    }
    if (!TestConnection()) ShowConnectionError();
    if (_miscHandler) _miscHandler->SendVersion(_platformSettings.BuildVersion);
    if (_languagesHandler) {
        platform::Ref<Home> self(this);
        _languagesHandler->OnSetLanguageResponse = [self](bool, const std::string&) {
            if (!self) return;
            // The badge is refreshed whether or not setting the language succeeded.
            if (auto* bar = self->TabBar()) bar->UpdateNotificationsBadge();
        };
        _languagesHandler->SetLanguage(Languages::GetLanguageIndex(), _profileData ? _profileData->email : "");
    }
    ShowLoading(true);
    if (!TestConnection()) ShowConnectionError();
    if (_miscHandler) {
        _miscHandler->GetRateDate();
        // The handler can keep this callback for a long time. A weak pointer stops it from keeping
        // the routine data alive as well.
        std::weak_ptr<RoutineData> routineData = _routineData;
        _miscHandler->OnHomePageDataResponse = [routineData](bool, int, const std::string&,
                                                             const std::string& totalRoutines, const std::string&, int,
                                                             int, int) {
            auto data = routineData.lock();
            if (!data) return;
            // Text that is not a number leaves the previous total in place.
            if (auto total = InvariantNumber::ParseInt(totalRoutines)) data->TotalRoutines = *total;
        };
        _miscHandler->GetHomePageData();
    }
}

// ---- the chain ----

Home::Action Home::BackToChain(void (Home::*step)()) {
    // Turns a chain step into a popup callback. IsActive is set before the step runs, because the
    // handlers for Start, the minute buttons and the dial arrows ignore input while it is false.
    platform::Ref<Home> self(this);
    return [self, step] {
        if (!self) return;
        self->IsActive = true;
        (self.Get()->*step)();
    };
}

// Lets an answer and a timer compete to run the same step. Both share the flag on the heap, and
// whichever comes first sets it before calling, so the step runs at most once. A late answer, a
// repeated answer or a late timer finds the flag set and does nothing.
std::function<void()> Home::Bounded(float seconds, void (Home::*then)()) {
    auto done = std::make_shared<bool>(false);
    StartCoroutine(Co_Bound(done, seconds, then));
    platform::Ref<Home> self(this);
    return [self, done, then] {
        if (!self || *done) return;
        *done = true;
        (self.Get()->*then)();
    };
}

platform::Coroutine Home::Co_Bound(std::shared_ptr<bool> done, float seconds, void (Home::*then)()) {
    co_await platform::WaitForSeconds(seconds);
    if (*done) co_return;
    *done = true;
    platform::Log::Warning("Home: no answer within " + std::to_string(static_cast<int>(seconds)) +
                           " s; the start-up goes on");
    (this->*then)();
}

// Points above 0 are shown in a popup first, and both of its callbacks lead back to the same step.
// With 0 or less the chain goes on directly and the loading display stays up until the goal
// arrives.
void Home::OnGetPointsResponse(int totalFriendPoints) {
    if (totalFriendPoints > 0) {
        HideLoading();
        ShowPopup(::ScreenName::FriendPoints, BackToChain(&Home::RefreshAfterSignIn),
                  BackToChain(&Home::RefreshAfterSignIn), "");
        return;
    }
    RefreshAfterSignIn();
}

void Home::RefreshAfterSignIn() {
    // The history, time zone and guide requests run only while RefreshChibiRuvi is set. It is
    // cleared below, so later visits go straight to the goal unless it is set again.
    if (!RefreshChibiRuvi || !_routineHandler) {
        RequestGoal();
        return;
    }
    if (!TestConnection()) ShowConnectionError();
    RefreshChibiRuvi = false;
    // A history re-send without connection is never answered: the chain waits a while only.
    auto next = Bounded(RefreshAnswerWait, &Home::AfterHistory);
    // The contents of the answer are not used here; only its arrival matters to the chain.
    _routineHandler->OnHistoryResponse = [next](const std::string&, int, int, int, int, int) { next(); };
    _routineHandler->CheckIfHistryIsSent();
}

void Home::AfterHistory() {
    if (!_routineHandler) {
        AfterTimezone();
        return;
    }
    // Nor is the time zone without connection.
    auto next = Bounded(RefreshAnswerWait, &Home::AfterTimezone);
    _routineHandler->OnUpdateTimezoneResponse = [next](bool) { next(); };
    _routineHandler->UpdateTimezone();
}

void Home::AfterTimezone() {
    if (!_chibiRuviHandler) {
        RequestGoal();
        return;
    }
    platform::Ref<Home> self(this);
    // A failed answer also leads to the goal. Whether there are guide flows to play is decided
    // later, when PlayChibi tests gotChibies.
    _chibiRuviHandler->OnGetGetChibiRuvisResponse = [self](bool, const std::string&) {
        if (self) self->RequestGoal();
    };
    _chibiRuviHandler->GetChibiRuvis();
}

void Home::RequestGoal() {
    // Before the first goal answer the dial and the field show the lower limit. On later visits
    // they keep the values they have until the new goal comes.
    if (!GoalSetted) {
        if (auto* wheel = _wheel.Get()) wheel->MoveTo(static_cast<float>(LowerMinutesLimit) * WheelMath::DegreesPerMinute);
        if (auto* field = _minutesField.Get()) field->SetTextWithoutNotify(std::to_string(LowerMinutesLimit));
    }
    // A spin still running from an earlier pass would write its own minutes and move the dial when
    // it ended, so it is stopped before a new goal is applied.
    StopSpin();
    // The platform has no vertical-sync setting to clear here.
    if (!TestConnection()) ShowConnectionError();
    if (!_goalHandler) {
        // A missing handler is treated as a failed answer, so the chain continues with the default
        // time.
        OnGetGoalResponse(false);
        return;
    }
    platform::Ref<Home> self(this);
    _goalHandler->OnGetGoalResponse = [self](bool success, const std::string&) {
        if (self) self->OnGetGoalResponse(success);
    };
    _goalHandler->Get();
}

void Home::OnGetGoalResponse(bool success) {
    HideLoading();
    // The goal's minutes count only when the request succeeded and the data object exists; in
    // other cases DefaultTime is used. That constant must hold digits, because stoi throws on
    // other text.
    _goalTime = success && _goalData ? _goalData->time_by_day : std::stoi(DefaultTime);
    SetMinutesText(_goalTime);
    _selectedMinutes = _goalTime;
    StoreLastMinutes(_goalTime);
    if (auto* wheel = _wheel.Get()) wheel->MoveTo(static_cast<float>(_goalTime) * WheelMath::DegreesPerMinute);
    GoalSetted = true;
    GoalStep();
}

void Home::GoalStep() {
    // Each full pass of the chain may play forced flows once, so the marks of the previous pass
    // are cleared.
    ChibiForcedPlayed = false;
    ChibiForcedPlaying = false;
    LogEvent("home_screen");
    AdjustHelper::TrackEvent(Strings::AdjustIds().HomeScreen);
    // While the key exists the animation is skipped and the chain goes on at once. Otherwise it
    // resumes from AfterHomeScreenAnimation, at the end of the intro; the spin runs beside it and
    // does not carry the chain.
    if (platform::PlayerPrefs::HasKey(Strings::SpinAnimationOncePerSession)) {
        GoalReachedCheck();
        return;
    }
    _introCoorutine = StartCoroutine(Co_IntroAnimation());
    StopSpin();
    _spinCoorutine = StartCoroutine(Co_Spin());
    SetSpinArrowsInteractable(true);
    platform::PlayerPrefs::SetInt(Strings::SpinAnimationOncePerSession, 1);
}

void Home::AfterHomeScreenAnimation() {
    IsActive = true;
    if (!platform::PlayerPrefs::HasKey(Strings::CreateChallenge) || !_challengesHandler) {
        GoalReachedCheck();
        return;
    }
    ShowLoading(true);
    platform::Ref<Home> self(this);
    _challengesHandler->OnConfirmChallengeResponse = [self](bool success, const std::string& message,
                                                            const std::string& error) {
        if (self) self->OnConfirmChallengeResponse(success, message, error);
    };
    // The stored request is read and its key deleted before sending, so the same confirmation is
    // not sent again on a later visit, even if this one fails.
    const std::string query = platform::PlayerPrefs::GetString(Strings::CreateChallenge);
    platform::PlayerPrefs::DeleteKey(Strings::CreateChallenge);
    _challengesHandler->ConfirmNewChallenge(query);
}

void Home::OnConfirmChallengeResponse(bool success, const std::string& message, const std::string& error) {
    HideLoading();
    // A success with any message other than the accepted one continues the chain. A failure goes
    // on to ApplyConfirmationError, and so does an accepted challenge, which opens the challenge
    // list when the error text is none of the listed codes.
    if (success && message != Strings::ChallengeList_ChallengeAccepted) {
        GoalReachedCheck();
        return;
    }
    ApplyConfirmationError(message, error, true);
}

void Home::ApplyConfirmationError(const std::string& message, const std::string& error, bool fromChain) {
    // Outside the chain (a deep link while another screen shows) the popup returns to that screen.
    platform::Ref<Home> self(this);
    Action goOn = fromChain ? BackToChain(&Home::GoalReachedCheck) : Action([self] {
        if (self) self->GoalReachedCheck();
    });
    // The code picks the way out. These four show the message, and both callbacks go on; for 129
    // and 102 the first callback opens the challenge list instead. Any other code opens the list
    // without a popup.
    if (error == "128" || error == "127" || error == "130" || error == "131") {
        ShowPopup(::ScreenName::InfoPopup, goOn, goOn, Strings::ChallengeList_ChallengeConfirmation, message);
        return;
    }
    if (error == "129" || error == "102") {
        ShowPopup(
            ::ScreenName::InfoPopup,
            [self] {
                if (self) self->OpenChallengeList();
            },
            goOn, Strings::ChallengeList_ChallengeConfirmation, message);
        return;
    }
    OpenChallengeList();
}

void Home::OpenChallengeList() {
    // The tab is stored before navigating, so the list screen can find it when it opens. The tab
    // bar is unlocked here because this way out leaves the chain.
    if (_challengeData) _challengeData->RedirectionTab = ChallengeTabs::Pending;
    EnableTabBar();
    GoToScreen(::ScreenName::ChallengeList);
}

void Home::GoalReachedCheck() {
    const std::string key = UserKey(Strings::GoalReachedPopUp);
    const double reached = _goalData ? _goalData->goal_reached : 0.0;
    if (reached < 1.0) platform::PlayerPrefs::DeleteKey(key);
    if (reached >= 1.0 && !platform::PlayerPrefs::HasKey(key)) {
        platform::PlayerPrefs::SetInt(key, 1);
        platform::Ref<Home> self(this);
        _goalReachedSheetShown = true;
        ShowSheet(
            ::SheetType::GoalReached,
            [self] {
                if (!self) return;
                self->_goalReachedSheetShown = false;
                self->EnableTabBar();
                self->GoToScreen(::ScreenName::RoutineChoose, ::ScreenName::Home);
            },
            [self] {
                if (!self) return;
                // Left set, it would hold every later chain before the guide.
                self->_goalReachedSheetShown = false;
                self->IsActive = true;
                self->PlayChibi();
            });
        return;
    }
    // While the sheet is open, another pass through the chain must not start the guide behind it.
    if (!_goalReachedSheetShown) PlayChibi();
}

void Home::PlayChibi() {
    _goalReachedSheetShown = false;
    // A forced run in progress keeps the tab bar until it ends.
    if (ChibiForcedPlaying) return;
    // Without guide data or a handler, or after this pass has already played its forced flows,
    // only the tab bar is left to unlock.
    if (!_chibiRuviData || !_chibiRuviData->gotChibies || !_chibiRuviHandler || ChibiForcedPlayed) {
        EnableTabBar();
        return;
    }
    ChibiForcedPlaying = true;
    _chibiForcedQueue.clear();
    const int accountType = _chibiRuviHandler->FlowAccountType();
    const std::string email = _profileData ? _profileData->email : std::string();
    for (const ChibiRuviMsg& flow : _chibiRuviData->messages) {
        // Flows without phrases have to be dropped first, because the account type is read from
        // the first phrase. Flows already in the user's stored list are left out too.
        if (!flow.forced || flow.phrases.empty()) continue;
        if (ChibiRuviScreen::FlowList::Load(email).Contains(flow.chibi_flow_id)) continue;
        if (flow.phrases.front().account_type == accountType) _chibiForcedQueue.push_back(flow);
    }
    if (_chibiForcedQueue.empty()) {
        EndForcedRun();
        return;
    }
    StartCoroutine(Co_PlayForced());
}

// Maps a flow's screen text to a screen. "Home_Group" gives Home and "Challenge_Active" the
// challenge list, while a prefix without a known tab falls through to the general name lookup. No
// value means the flow is skipped.
std::optional<::ScreenName> Home::ForcedFlowScreen(const std::string& screen) {
    if (screen == "Home_Group") return ::ScreenName::Home;
    if (screen.rfind("Challenge_", 0) == 0 && ChallengeTabOf(screen)) return ::ScreenName::ChallengeList;
    if (screen == "EarnedPoints") return ::ScreenName::RoutineEnd;
    const auto named = ScreenNames::Parse(screen);
    // A flow may only lead to a screen the scene has.
    if (named && !platform::GameObject::Find(ScreenNames::Name(*named))) return std::nullopt;
    return named;
}

platform::Coroutine Home::Co_PlayForced() {
    // Navigation waits for the end of the frame, so it does not begin in the middle of the
    // callback that started this coroutine.
    co_await platform::WaitForEndOfFrame();
    while (!_chibiForcedQueue.empty()) {
        const ChibiRuviMsg flow = _chibiForcedQueue.front();
        // Removed before it is checked, so a flow that names no screen is skipped for good and the
        // loop cannot meet it again.
        _chibiForcedQueue.pop_front();
        const auto target = ForcedFlowScreen(flow.screen);
        if (!target) {
            platform::Log::Warning("Coach guide: forced flow " + std::to_string(flow.chibi_flow_id) +
                                   " names no screen \"" + flow.screen + "\"; skipped");
            continue;
        }
        if (*target == ::ScreenName::Home) {
            GoToScreen(::ScreenName::Home, ::ScreenName::Home);
        } else if (*target == ::ScreenName::ChallengeList) {
            if (_challengeData) _challengeData->RedirectionTab = *ChallengeTabOf(flow.screen);
            GoToScreen(::ScreenName::ChallengeList);
        } else if (*target == ::ScreenName::RoutineEnd && flow.screen == "EarnedPoints") {
            // Only the "EarnedPoints" text sets these flags. A flow that reaches the same screen
            // by another name takes the last branch and leaves the routine data alone.
            if (_routineData) {
                _routineData->UpdateHistorySuccess = true;
                _routineData->Success = true;
            }
            GoToScreen(::ScreenName::RoutineEnd);
        } else {
            GoToScreen(*target);
        }
        platform::Ref<Home> self(this);
        // One run of the coroutine plays one flow. Closing its popup calls PlayNextForced, which
        // starts the coroutine again for the rest of the queue. If the handler has nothing for
        // this screen, the run ends here without the home messages.
        if (!PlayGuideFlow(
                flow.screen, true,
                [self] {
                    if (self) self->PlayNextForced();
                },
                nullptr))
            EndForcedRun(false);
        co_return;
    }
    EndForcedRun();
}

void Home::PlayNextForced() {
    if (!_chibiForcedQueue.empty()) {
        StartCoroutine(Co_PlayForced());
        return;
    }
    EndForcedRun();
}

void Home::EndForcedRun(bool homeMessages) {
    // Both flags change before anything else happens. Played stops PlayChibi from starting a
    // second run in this pass, and clearing Playing lets TimeoutFallback unlock the tab bar again.
    ChibiForcedPlayed = true;
    ChibiForcedPlaying = false;
    if (homeMessages)
        HomeMessages();
    else
        EnableTabBar();
}

void Home::HomeMessages() {
    if (!_chibiRuviHandler) {
        EnableTabBar();
        return;
    }
    platform::Ref<Home> self(this);
    // The option button ends the messages: the tab bar is unlocked on that way out too.
    if (!PlayGuideFlow(
            ScreenNames::Name(::ScreenName::Home), false,
            [self] {
                if (self) self->HomeMessages();
            },
            [self] {
                if (self) self->EnableTabBar();
            }))
        EnableTabBar();
}

// Asks for one flow and shows it; false means there was none and neither callback will run. The
// handler must exist, which the callers check earlier.
bool Home::PlayGuideFlow(const std::string& screen, bool forced, Action then, Action option) {
    bool found = false;
    int flowId = -1;
    // The service answers before it returns.
    _chibiRuviHandler->OnChibiRuviResponse = [&found, &flowId](bool status, const std::string&, int id) {
        found = status;
        flowId = id;
    };
    _chibiRuviHandler->GetChibiRuvi(screen, forced);
    // The callback refers to local variables, so it has to be removed before this method returns.
    _chibiRuviHandler->OnChibiRuviResponse = nullptr;
    if (!found) return false;
    ShowPopup(::ScreenName::ChibiRuvi, std::move(then), std::move(option), std::to_string(flowId), std::string());
    _chibiRuviHandler->SendVisitedRuvi({flowId});
    return true;
}

void Home::TryAgain() {
    if (TestConnection()) {
        GoToScreen(::ScreenName::Home, ::ScreenName::Home);
        return;
    }
    ShowConnectionError();
}

void Home::TimeoutFallback() {
    // During a forced run the tab bar stays locked, since leaving the screen then would break into
    // the queue.
    if (!ChibiForcedPlaying) EnableTabBar();
}

// ---- intro animation and dial spin ----

platform::Coroutine Home::Co_IntroAnimation() {
    // Five waits of this length pass before the chain resumes, so AfterHomeScreenAnimation runs
    // about 2.5 seconds after the start.
    const float step = 0.5f;
    if (auto* header = _headerText.Get()) {
        platform::Tween::NewSequence()
            .Append(platform::Tween::Scale(header->transform(), 1.2f, 0.3f))
            .AppendInterval(0.3f)
            .Append(platform::Tween::Scale(header->transform(), 1.0f, 0.06f))
            .SetTarget(header->gameObject());
    }
    co_await platform::WaitForSeconds(step);
    if (auto* dial = _wheelTransform.Get()) platform::Tween::Scale(dial, DialScale, 0.5f);
    co_await platform::WaitForSeconds(step);
    platform::Transform* start = _startButton ? _startButton->transform() : nullptr;
    if (start) platform::Tween::Scale(start, 1.2f, 0.5f);
    co_await platform::WaitForSeconds(step);
    // The button is fetched again after each wait, because it may have been destroyed while the
    // coroutine was suspended.
    if ((start = _startButton ? _startButton->transform() : nullptr)) platform::Tween::Scale(start, 1.0f, 0.2f);
    co_await platform::WaitForSeconds(step);
    // From here on Show no longer shrinks the parts, and Update may handle a challenge that
    // arrived through a deep link.
    HomeAnimationPlayed = true;
    co_await platform::WaitForSeconds(step);
    if ((start = _startButton ? _startButton->transform() : nullptr)) platform::Tween::Scale(start, 1.0f, 0.25f);
    AfterHomeScreenAnimation();
}

platform::Coroutine Home::Co_Spin() {
    // With an animation time of 4 seconds, half is 2 and lead is 0.2, so the glides take 1.8, 2,
    // 0.1, 2, 1.8 and 0.1 seconds.
    const float half = _wheelAnimationTime / 2.0f;
    const float lead = half / 10.0f;
    const struct {
        float angle, time;
    } glides[] = {{180, half - lead}, {360, half}, {0, 0.1f}, {180, half}, {18, half - lead}, {0, 0.1f}};
    for (const auto& glide : glides) {
        // An entry with angle 0 only waits; the dial stays where the previous glide left it.
        if (glide.angle > 0)
            if (auto* wheel = _wheel.Get()) wheel->SetWheelAngle(glide.angle, glide.time);
        co_await platform::WaitForSeconds(glide.time);
    }
    // The handle is cleared before the closing steps, so a later StopSpin does not try to stop a
    // coroutine that has finished.
    _spinCoorutine = {};
    if (auto* wheel = _wheel.Get()) wheel->SetDefaultLerpTimeAndStopMoving();
    // The goal's minutes, as a minute button selects them.
    _selectedMinutes = _goalTime;
    StoreLastMinutes(_goalTime);
    if (auto* wheel = _wheel.Get()) wheel->MoveTo(static_cast<float>(_goalTime) * WheelMath::DegreesPerMinute);
    SetSpinArrowsInteractable(false);
}

// Ends the spin early. Unlike its normal end, this leaves the selected and stored minutes as they
// are, so a caller can set its own. It does nothing when no spin runs.
void Home::StopSpin() {
    if (!_spinCoorutine.IsRunning()) return;
    StopCoroutine(_spinCoorutine);
    _spinCoorutine = {};
    if (auto* wheel = _wheel.Get()) wheel->SetDefaultLerpTimeAndStopMoving();
    SetSpinArrowsInteractable(false);
}

void Home::SetSpinArrowsInteractable(bool interactable) {
    auto* arrows = _spinArrows.Get();
    if (!arrows) return;
    arrows->SetInteractable(interactable);
    // The arrows cover the whole dial. If the image still took touches after the spin, the finger
    // would never reach the wheel below.
    if (auto* image = arrows->GetComponent<platform::Image>()) image->SetRaycastTarget(interactable);
}

// ---- choosing minutes ----

void Home::OnMinuteButton(int index) {
    auto* wheel = _wheel.Get();
    // A press while the dial moves is dropped. Otherwise button 3 selects 15 minutes; button 0
    // selects 0, which Start later raises to the lower limit.
    if (wheel && wheel->IsMoving) return;
    _selectedMinutes = 5 * index;
    if (wheel) wheel->MoveTo(static_cast<float>(_selectedMinutes) * WheelMath::DegreesPerMinute);
    StoreLastMinutes(_selectedMinutes);
}

void Home::OnSpinArrowsClicked() { StopSpin(); }

int Home::DialMinutes() const {
    const auto* wheel = _wheel.Get();
    if (!wheel) return _selectedMinutes;
    const int minutes = WheelMath::ShownMinutes(wheel->Angle());
    // A full turn reads as no turn; on this dial it is the hour the glide or the finger went to.
    if (minutes == 0 && wheel->WheelAngle() >= 360.0f - WheelMath::DegreesPerMinute / 2.0f) return UpperMinutesLimit;
    return minutes;
}

// Takes the dial's minutes into the field and the selection. They are not stored at this point;
// StartButtonCallback does that.
void Home::OnWheelReleased() {
    if (!_wheel) return;
    const int minutes = DialMinutes();
    SetMinutesText(minutes);
    _selectedMinutes = minutes;
}

void Home::OnMinutesChanged(const std::string& text) {
    if (text.empty()) return;
    const auto number = InvariantNumber::ParseInt(text);
    // "75" gives 60 and "1" gives 3. Text that cannot be parsed falls back to the current
    // selection, so the field never keeps it.
    const int minutes = Clamped(number ? *number : _selectedMinutes);
    SetMinutesText(minutes);
    // The typed value is the one Start uses.
    _selectedMinutes = minutes;
    if (auto* wheel = _wheel.Get()) wheel->UpdateAngle(static_cast<float>(minutes) * WheelMath::DegreesPerMinute);
    StoreLastMinutes(minutes);
}

void Home::OnStartClicked() {
    if (!IsActive) return;
    platform::Ref<Home> self(this);
    // The action runs from the bounce callback, so the screen is tested again there in case it has
    // gone in the meantime.
    ViewBuilder::Bounce(_startButton.Get(), [self] {
        if (self) self->StartButtonCallback();
    });
}

void Home::StartButtonCallback() {
    LogEvent("button_click_set_time");
    // Start can be pressed before the intro is over. Marking it as played and setting the final
    // scales keeps the parts from being shrunk again on the next visit.
    HomeAnimationPlayed = true;
    if (auto* header = _headerText.Get()) header->transform()->SetLocalScale(glm::vec3(1.0f));
    if (auto* start = _startButton.Get()) start->transform()->SetLocalScale(glm::vec3(1.0f));
    if (auto* dial = _wheelTransform.Get()) dial->SetLocalScale(glm::vec3(DialScale));
    // During the spin the dial shows passing values that nobody chose, so the goal's minutes are
    // used instead of the selection.
    _selectedMinutes = SpinRunning() ? _goalTime : Clamped(_selectedMinutes);
    SetMinutesText(_selectedMinutes);
    if (_routineData) {
        _routineData->SelectedMinutes = _selectedMinutes;
        _routineData->PickedRoutineId = 0;
    }
    StoreLastMinutes(_selectedMinutes);
    GoToScreen(::ScreenName::RoutineChoose, ::ScreenName::Home);
}

void Home::OnHelpClicked() {
    if (!IsActive) return;
    platform::Ref<Home> self(this);
    const Action back = [self] {
        // Both ways of closing the help popup only make the screen respond again; the chain is not
        // involved.
        if (self) self->IsActive = true;
    };
    ShowPopup(::ScreenName::HomeDialRuviPopup, back, back, "");
}

// ---- per frame ----

void Home::Update() {
    auto* field = _minutesField.Get();
    auto* wheel = _wheel.Get();
    if (IsActive && field && wheel) {
        if (wheel->IsMoving || wheel->WheelBeingHeld()) {
            const int minutes = DialMinutes();
            const bool milestone = minutes == 3 || minutes == 15 || minutes == 30 || minutes == 45 || minutes == 60;
            // While the spin runs, the field changes only at the five milestones, so the number
            // steps instead of flickering through each minute. When a finger or a button moves the
            // dial, it follows continuously.
            if (!SpinRunning() || milestone) SetMinutesText(minutes);
        }
        // The field's focus stands for the on-screen keyboard.
        if (field->text().empty() && !field->isFocused()) SetMinutesText(_selectedMinutes);
    }
    ScreenBase::Update();
    if (HomeAnimationPlayed && _notificationHandler && _notificationHandler->ChallengeDeepData &&
        _notificationHandler->ChallengeDeepData->ChallengeSaved) {
        // Cleared before the message is handled, so the next frame does not open it again. The
        // data is then copied, and later changes to the shared object cannot affect this call.
        _notificationHandler->ChallengeDeepData->ChallengeSaved = false;
        const auto deep = *_notificationHandler->ChallengeDeepData;
        ApplyConfirmationError(deep.ChallengeResponseMessage, deep.ChallengeError, false);
    }
}

void Home::OnApplicationFocus(bool focused) {
    if (!focused || !IsActive) return;
    // On return to the application an empty field is refilled at once, even if it still has the
    // focus, which Update would wait for.
    if (auto* field = _minutesField.Get(); field && field->text().empty()) SetMinutesText(_selectedMinutes);
}

// ---- helpers ----

void Home::SetMinutesText(int minutes) {
    // Writes without notifying, so a number set by the code is not handled as if the user had
    // entered it.
    if (auto* field = _minutesField.Get()) field->SetTextWithoutNotify(std::to_string(minutes));
}

void Home::StoreLastMinutes(int minutes) {
    platform::PlayerPrefs::SetInt(UserKey(Strings::LastSelectedMinutes), minutes);
}

// Preferences built with this key are kept apart by the profile's email, so users of one device do
// not share the last minutes or the goal mark.
std::string Home::UserKey(const std::string& name) const {
    return Strings::UserKey(name, _profileData ? _profileData->email : "");
}

void Home::ShowConnectionError() {
    platform::Ref<Home> self(this);
    ShowError(ConnectionTimeoutMessage, ErrorTypes::SlowInternet, [self] {
        if (self) self->TryAgain();
    }, true);
}

NavigationBar* Home::TabBar() {
    // The bar is searched by name only while the reference is empty, so it is found again if the
    // old one has been destroyed. The result can still be null, and callers test it.
    if (!_navigationBar)
        if (auto* bar = platform::GameObject::Find(NavigationBar::Name)) _navigationBar = bar->GetComponent<NavigationBar>();
    return _navigationBar.Get();
}

void Home::EnableTabBar() {
    if (auto* bar = TabBar()) bar->SetButtonsActive();
}

void Home::DisableTabBar() {
    if (auto* bar = TabBar()) bar->SetButtonsInactive();
}

void Home::LogEvent(const std::string& name) {
    if (_analytics) _analytics->LogEvent(name);
}
