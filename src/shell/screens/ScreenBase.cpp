/*
 * Moves between screens by broadcasting a signal: the screen whose scene object bears the
 * signalled name shows itself, and the others hide unless the signal opens a popup. GoToScreen
 * passes the sign-out, birthday and connection checks in Navigate before it fires, while popups
 * and sheets fire directly. A popup remembers the screen below it, which can become active again
 * when the popup closes. ShowLoading starts a connection poll and, on request, a watchdog that
 * Update counts. Construct must run before OnEnable, which needs the signal bus to subscribe.
 */
#include "shell/screens/ScreenBase.h"

#include "backend/ProfileData.h"
#include "home/model/HomeState.h"
#include "platform/runtime/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Log.h"
#include "platform/runtime/NextFrame.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/services/Services.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForEndOfFrame.h"
#include "platform/runtime/WaitForSeconds.h"
#include "shell/screens/BlurHelper.h"
#include "shell/screens/ErrorPopup.h"
#include "shell/screens/Loading.h"
#include "shell/screens/ScreenData.h"
#include "shell/screens/ScreenHooks.h"
#include "shell/model/Strings.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

// Popups that sit on a blurred picture of the screen below.
constexpr ScreenName BackdropScreens[] = {
    ScreenName::GroupChallengePopup, ScreenName::ConfirmPopup,      ScreenName::InfoPopup,
    ScreenName::AudioPopup,          ScreenName::RoutineChooseInfo, ScreenName::RoutineSpeed,
    ScreenName::RoutineSportSub,     ScreenName::PosesInfoPopup,    ScreenName::SoundOptionsPopup,
    ScreenName::DeleteAccountConfirmation, ScreenName::LanguagePopup,
};

bool HasBackdrop(ScreenName screen) {
    return std::find(std::begin(BackdropScreens), std::end(BackdropScreens), screen) != std::end(BackdropScreens);
}

BlurHelper* Blur() { return BlurHelper::BlurInstance.Get(); }

// A function-local static, so the list exists by the time the first constructor registers a
// screen.
std::vector<ScreenBase*>& ExistingScreens() {
    static std::vector<ScreenBase*> screens;
    return screens;
}

const char* PermissionText(platform::NotificationPermission permission) {
    switch (permission) {
    case platform::NotificationPermission::Granted: return "allowed";
    case platform::NotificationPermission::Denied: return "denied";
    case platform::NotificationPermission::DeniedDontAskAgain: return "denied, do not ask again";
    default: return "not answered";
    }
}

} // namespace

ScreenBase::ScreenBase() { ExistingScreens().push_back(this); }

ScreenBase::~ScreenBase() {
    auto& screens = ExistingScreens();
    // Screens go mostly in the reverse of their making, at a scene's end.
    auto it = std::find(screens.rbegin(), screens.rend(), this);
    // The base() of a reverse iterator lies one past the element it names, hence the extra step:
    // with A, B, C listed, finding C gives a base() at the end, and next(it).base() is C itself.
    if (it != screens.rend()) screens.erase(std::next(it).base());
}

const std::vector<ScreenBase*>& ScreenBase::Existing() { return ExistingScreens(); }

platform::Button* ScreenBase::BackButton() const { return _backButton.Get(); }

// The profile and the hooks are optional: Navigate, the permission request and the guide query
// test them for null before use.
void ScreenBase::Construct(platform::DiContainer& container) {
    _signalBus = container.Resolve<platform::SignalBus>();
    ScreenData = container.Resolve<::ScreenData>();
    _profileData = container.TryResolve<ProfileData>();
    _hooks = container.TryResolve<ScreenHooks>();
}

void ScreenBase::OnEnable() {
    if (auto* back = _backButton.Get()) {
        // The listener holds a Ref and tests it at the tap, so a tap that comes after the screen
        // is gone calls nothing.
        platform::Ref<ScreenBase> self(this);
        back->onClick.AddListener([self] {
            if (self) self->OnBackClicked();
        });
    }
    _canvasGroup = GetComponent<platform::CanvasGroup>();
    // Fades and touch tests work through this group; until it is set, StartFade and
    // SetTakesTouches do nothing.
    if (!_canvasGroup) _canvasGroup = gameObject()->AddComponent<platform::CanvasGroup>();
    // The token keeps this to one subscription. OnDisable leaves it in place, so without the test
    // a second enable would make Show run twice for one signal.
    if (_subscription == 0 && _signalBus)
        _subscription = _signalBus->Subscribe<GoToScreenSignal>([this](const GoToScreenSignal& signal) { Show(signal); });
    // Taken as connected at first, so the first successful poll does not count as a reconnect and
    // reload the screen.
    IsConnected = true;
}

// Pairs with OnEnable, which adds the back listener anew; otherwise one tap after a second enable
// would call OnBackClicked twice.
void ScreenBase::OnDisable() {
    if (auto* back = _backButton.Get()) back->onClick.RemoveAllListeners();
}

void ScreenBase::Show(const GoToScreenSignal& gotoScreenSignal) {
    // The named screen gives up IsActive here too and takes it back below. ChibiRuvi is left out
    // of both steps, so the screen beneath that overlay stays the active one and stays in
    // _namedLast.
    if (gotoScreenSignal.ScreenName != ::ScreenName::ChibiRuvi) IsActive = false;

    if (ScreenNames::Name(gotoScreenSignal.ScreenName) == gameObject()->name()) {
        if (auto* blur = Blur()) {
            if (HasBackdrop(gotoScreenSignal.ScreenName))
                blur->SetBlurBackgroundScreenShoot(nullptr);
            else
                blur->SetBlurBackgroundNull();
        }
        // The link to the screen below must be taken before _namedLast is overwritten further
        // down. Without the inner test, a popup named twice in a row would record itself as the
        // screen below it.
        if (gotoScreenSignal.IsPopup) {
            // Named again (a second variant), it stays over the screen it opened over.
            if (_namedLast.Get() != this) _openedOver = _namedLast;
            _openAsPopup = true;
        } else {
            _openAsPopup = false;
            // A full screen has nothing below it. The empty link also ends the walks in
            // ReturnToScreenBelow and CoveringView.
            _openedOver = nullptr;
        }
        PlayShowAnimation(gotoScreenSignal.IsForced);
        if (gotoScreenSignal.ScreenName != ::ScreenName::ChibiRuvi) {
            IsActive = true;
            _namedLast = this;
        }
        // LeftBySignOut compares this with the key later, to tell a logout from a screen shown
        // before any sign-in.
        _shownSignedIn = platform::PlayerPrefs::HasKey(Strings::DoneLogin);
        _shownPreviousScreen = gotoScreenSignal.PreviousScreenName;
        _shownText = gotoScreenSignal.Text;
        if (ScreenData) ScreenData->CurrentScreen = gotoScreenSignal.ScreenName;
        const std::string& name = ScreenNames::Name(gotoScreenSignal.ScreenName);
        platform::Services::SessionRecording().SendEvent(name);
        // The overlay asks for no guide itself, else showing one would at once start the query for
        // the next.
        if (HomeState::ChibiForcedPlayed && gotoScreenSignal.ScreenName != ::ScreenName::ChibiRuvi) {
            _lastChibiScreen = name;
            StartCoroutine(Co_GetChibi(name));
        }
    } else if (!gotoScreenSignal.IsPopup) {
        // Hidden by a navigation, not closed: nothing goes back to the screen below.
        _openAsPopup = false;
        PlayHideAnimation(gotoScreenSignal.IsForced);
    }
}

void ScreenBase::PlayShowAnimation(bool force) {
    StartFade(1.0f, force);
    SetTakesTouches(true);
}

void ScreenBase::PlayHideAnimation(bool force) {
    if (auto* blur = Blur()) blur->SetBlurBackgroundNull();
    StartFade(0.0f, force);
    SetTakesTouches(false);
    // Every way out of a popup or sheet hides it here, after the callback of that way out ran.
    if (_openAsPopup) {
        // Cleared first, so a second hide of the same popup does not hand the active role back
        // again.
        _openAsPopup = false;
        ReturnToScreenBelow();
    }
}

// Example: popup A opens over Home, and its callback opens B over A. When A hides, B is active and
// takes touches, so nothing more changes. When B hides, its link leads to A, which no longer takes
// touches, and on to Home, which becomes active.
void ScreenBase::ReturnToScreenBelow() {
    // Hidden, it is no longer the screen the user works with (a callback may have named it again).
    IsActive = false;
    const auto& screens = Existing();
    for (const ScreenBase* screen : screens)
        if (screen != this && !screen->IsDestroyed() && screen->IsActive && screen->TakesTouches()) return;
    // Through popups closed meanwhile (a callback's popup opened over this one) to a screen still
    // shown; a screen hidden by a navigation ends the search.
    ScreenBase* below = _openedOver.Get();
    // Closed popups keep their links, so two popups that were each opened over the other form a
    // ring. The step count ends the walk in that case.
    for (std::size_t steps = 0; below && !below->TakesTouches() && steps < screens.size(); ++steps)
        below = below->_openedOver.Get();
    if (!below || !below->TakesTouches()) return;
    below->IsActive = true;
    // The next popup reads its screen below from here, so this must follow the active screen.
    _namedLast = below;
}

// Flips at the start of a show or hide, while the opacity may still be fading; IsShown also waits
// for full opacity.
bool ScreenBase::TakesTouches() const {
    const auto* group = _canvasGroup.Get();
    return group && group->blocksRaycasts();
}

// Example: A is open over Home and B over A. Asked about Home, the walk from A meets it at once,
// and the walk from B passes A, a popup, and meets it too. The name returned belongs to whichever
// of the two was made first, which need not be the topmost.
std::string ScreenBase::CoveringView(const platform::GameObject& view) {
    // The error popup is above every screen.
    if (const auto* screen = view.GetComponent<ScreenBase>(); screen && !screen->IsDestroyed())
        if (const auto* error = screen->ErrorPopup.Get(); error && error->gameObject()->activeInHierarchy())
            return error->gameObject()->name();
    for (const ScreenBase* popup : Existing()) {
        if (popup->IsDestroyed() || !popup->_openAsPopup || !popup->TakesTouches()) continue;
        // Over the screen it opened over, through popups still open or closed meanwhile, down to
        // the first screen shown that is no popup.
        const ScreenBase* below = popup->_openedOver.Get();
        for (std::size_t steps = 0; below && steps < Existing().size(); ++steps) {
            // Compared before the stop below, since a shown full screen that is itself the view
            // asked about would otherwise end the walk without a match.
            if (below->gameObject() == &view) return popup->gameObject()->name();
            if (below->TakesTouches() && !below->_openAsPopup) break;
            below = below->_openedOver.Get();
        }
    }
    return {};
}

void ScreenBase::StartFade(float target, bool force) {
    auto* group = _canvasGroup.Get();
    if (!group) return;
    // A newer show or hide wins over a fade still running.
    _fade.Kill();
    _fade = {};
    if (force)
        group->SetAlpha(target);
    else
        _fade = platform::Tween::Fade(group, target, TransitionDuration).SetEase(platform::Ease::Linear);
}

void ScreenBase::SetTakesTouches(bool takes) {
    if (auto* group = _canvasGroup.Get()) {
        group->SetBlocksRaycasts(takes);
        group->SetInteractable(takes);
    }
}

platform::CanvasGroup* ScreenBase::canvasGroup() const { return _canvasGroup.Get(); }

bool ScreenBase::IsShown() const {
    const auto* group = _canvasGroup.Get();
    return group && group->alpha() >= 1.0f && group->blocksRaycasts();
}

// ---- Navigation ----

void ScreenBase::GoToScreen(ScreenName screenName) { Navigate(screenName, false, ::ScreenName::Intro, false, {}); }

void ScreenBase::GoToScreen(ScreenName screenName, ScreenName previousScreenName) {
    Navigate(screenName, true, previousScreenName, false, {});
}

void ScreenBase::GoToScreen(ScreenName screenName, ScreenName previousScreenName, const std::string& message) {
    Navigate(screenName, true, previousScreenName, true, message);
}

// Example: Home is shown while the login key exists, then a logout removes the key and Login is
// shown. Home is now inactive, was shown signed in and finds no key, so it counts as left. Login
// was shown without the key, so it does not.
bool ScreenBase::LeftBySignOut() const {
    return !IsActive && _shownSignedIn && !platform::PlayerPrefs::HasKey(Strings::DoneLogin);
}

void ScreenBase::Navigate(ScreenName screenName, bool hasPrevious, ScreenName previousScreenName, bool hasMessage,
                          const std::string& message) {
    // Login stays reachable, so a late answer on a screen left behind can still lead to the
    // sign-in.
    if (screenName != ::ScreenName::Login && LeftBySignOut()) {
        platform::Log::Info(gameObject()->name() + ": signed out since it was shown; " + ScreenNames::Name(screenName) +
                            " is not opened over the sign-in");
        return;
    }
    // The sheet takes the place of this navigation, which is not stored. The key ends in the
    // account's email, so each account has its own mark; once it is written, navigation goes on to
    // the connection test.
    if (platform::PlayerPrefs::HasKey(Strings::DoneLogin) && _profileData && _profileData->birthdateToday &&
        !platform::PlayerPrefs::HasKey(Strings::BirthdateShown + _profileData->email)) {
        StartCoroutine(Co_HappyBirthday());
        return;
    }
    if (TestConnection()) {
        GoToScreenSignal signal;
        signal.ScreenName = screenName;
        if (hasPrevious) signal.PreviousScreenName = previousScreenName;
        if (hasMessage) signal.Text = message;
        signal.IsPopup = false;
        FireSignal(std::move(signal));
        return;
    }
    // Kept for TryAgain, which passes all the checks again, so a connection still missing brings
    // the error back. A later navigation that fails overwrites these fields, and the newest
    // request is the one retried.
    _screenName = screenName;
    _hasPreviousScreen = hasPrevious;
    if (hasPrevious) _previousScreenName = previousScreenName;
    _hasMessage = hasMessage;
    // On a retry, message refers to _message itself. Assigning it to itself changes nothing, but
    // clearing _message earlier in this method would lose the text.
    if (hasMessage) _message = message;
    platform::Ref<ScreenBase> self(this);
    ShowError(ConnectionTimeoutMessage, ErrorTypes::SlowInternet, [self] {
        if (self) self->TryAgain();
    }, true);
}

// A message comes only together with a previous screen, so two flags tell the three forms of
// GoToScreen apart.
void ScreenBase::TryAgain() {
    if (!_hasPreviousScreen)
        GoToScreen(_screenName);
    else if (_hasMessage)
        GoToScreen(_screenName, _previousScreenName, _message);
    else
        GoToScreen(_screenName, _previousScreenName);
}

// Needs a profile: Navigate tests for one before it starts this.
platform::Coroutine ScreenBase::Co_HappyBirthday() {
    // Written at once, so a second navigation in this frame already passes.
    platform::PlayerPrefs::SetInt(Strings::BirthdateShown + _profileData->email, 1);
    co_await platform::WaitForEndOfFrame();
    ShowSheet(::SheetType::HappyBirthdaySheet, nullptr, nullptr);
}

void ScreenBase::ShowPopup(ScreenName screenName, Action confirmCallback, Action cancelCallback,
                           const std::string& message) {
    GoToScreenSignal signal;
    signal.ScreenName = screenName;
    signal.Text = message;
    FirePopup(std::move(signal), std::move(confirmCallback), std::move(cancelCallback));
}

void ScreenBase::ShowPopup(ScreenName screenName, ScreenName prevScreenName, Action confirmCallback,
                           Action cancelCallback, const std::string& message) {
    GoToScreenSignal signal;
    signal.ScreenName = screenName;
    signal.PreviousScreenName = prevScreenName;
    signal.Text = message;
    FirePopup(std::move(signal), std::move(confirmCallback), std::move(cancelCallback));
}

void ScreenBase::ShowPopup(ScreenName screenName, Action confirmCallback, Action cancelCallback,
                           const std::string& header, const std::string& message) {
    GoToScreenSignal signal;
    signal.ScreenName = screenName;
    signal.Header = header;
    signal.Text = message;
    FirePopup(std::move(signal), std::move(confirmCallback), std::move(cancelCallback));
}

void ScreenBase::ShowSheet(::SheetType sheetType, Action confirmCallback, Action cancelCallback) {
    ShowSheet(sheetType, std::move(confirmCallback), std::move(cancelCallback), {});
}

void ScreenBase::ShowSheet(::SheetType sheetType, Action confirmCallback, Action cancelCallback,
                           const std::string& message) {
    GoToScreenSignal signal;
    signal.ScreenName = ::ScreenName::Sheet;
    signal.SheetType = sheetType;
    signal.Text = message;
    FirePopup(std::move(signal), std::move(confirmCallback), std::move(cancelCallback));
}

// The common end of the ShowPopup and ShowSheet forms. IsPopup keeps the screens below visible, as
// Show hides unnamed screens only for a signal without it.
void ScreenBase::FirePopup(GoToScreenSignal signal, Action confirmCallback, Action cancelCallback) {
    signal.ConfirmCallback = std::move(confirmCallback);
    signal.CancelCallback = std::move(cancelCallback);
    signal.IsPopup = true;
    FireSignal(std::move(signal));
}

// Signals sent from here are forced, so the opacity changes at once instead of fading over
// TransitionDuration.
void ScreenBase::FireSignal(GoToScreenSignal signal) {
    signal.IsForced = true;
    _signalBus->Fire(signal);
}

// ---- Loading, errors, watchdog, connection poll ----

void ScreenBase::ShowLoading(bool withTimeout) {
    // Without the timeout, a watchdog that already runs keeps its count.
    if (withTimeout) {
        _timeoutCurrentTime = 0.0f;
        TimeoutStarted = true;
    }
    SetLoadingOverlay(true);
    // The poll ends at its first success and HideLoading does not stop it, so it can outlast the
    // loading and still reload the screen when the connection returns.
    StartCoroutine(HasInternet());
}

void ScreenBase::HideLoading() {
    TimeoutStarted = false;
    _timeoutCurrentTime = 0.0f;
    SetLoadingOverlay(false);
}

void ScreenBase::SetLoadingOverlay(bool active) {
    if (auto* overlay = LoadingScreen.Get()) overlay->gameObject()->SetActive(active);
}

void ScreenBase::ShowError(const std::string& message, ErrorTypes errorType, bool newDesign) {
    ShowError(message, errorType, nullptr, newDesign);
}

// The callback is dropped with the message when the screen was left by a sign-out or has no error
// popup, so a caller cannot count on it being handed on.
void ScreenBase::ShowError(const std::string& message, ErrorTypes errorType, Action callback, bool newDesign) {
    if (LeftBySignOut()) {
        platform::Log::Info(gameObject()->name() + ": signed out since it was shown; error not shown: " + message);
        return;
    }
    auto* popup = ErrorPopup.Get();
    if (!popup) {
        platform::Log::Warning("No error popup for " + gameObject()->name() + ": " + message);
        return;
    }
    popup->gameObject()->SetActive(true);
    popup->Initialize(message, errorType, std::move(callback), newDesign);
}

void ScreenBase::Update() {
    if (!TimeoutStarted) return;
    _timeoutCurrentTime += platform::Time::deltaTime();
    // Example: with a Timeout of 30 and frames of 0.5 s, the sum reaches 30 in the 60th frame, and
    // that frame gives up, as only a smaller sum returns here.
    if (_timeoutCurrentTime < static_cast<float>(Timeout)) return;
    TimeoutStarted = false;
    platform::Log::Warning(gameObject()->name() + ": no answer within " + std::to_string(Timeout) + " s");
    HideLoading();
    // TRY AGAIN takes the step again where the fallback left the screen: it shows the screen as it
    // was shown, which sends its requests afresh. Where the screen stays, the user repeats it there.
    const bool retries = !_openAsPopup && RetriesAfterTimeout();
    // The callback is made before the fallback runs, when it is not yet known whether the screen
    // will be left, so both share this flag and the callback reads it when it is called. A
    // fallback that hides this screen turns its touches off and can set the flag; one that stays
    // leaves it false, and the callback then does nothing.
    auto left = std::make_shared<bool>(false);
    platform::Ref<ScreenBase> self(this);
    // Shown ahead of the fallback: if that signed the user out and left this screen, ShowError
    // would drop the message.
    ShowError(ConnectionTimeoutMessage, ErrorTypes::SlowInternet, [self, left] {
        if (self && *left) self->GoToScreen(self->ThisScreenName(), self->_shownPreviousScreen, self->_shownText);
    }, true);
    _timeoutCurrentTime = 0.0f;
    TimeoutFallback();
    *left = retries && !TakesTouches();
}

// Tries about once a second until the connection is there, each time in a fresh coroutine.
// Example: offline at the first two tries and online at the third, IsConnected is false from the
// first, so the third reloads. Where several polls run, the first to succeed sets IsConnected, and
// the next finds it true and does not reload again.
platform::Coroutine ScreenBase::HasInternet() {
    if (!TestConnection()) {
        IsConnected = false;
        co_await platform::WaitForSeconds(1.0f);
        StartCoroutine(HasInternet());
        co_return;
    }
    const bool wasConnected = IsConnected;
    IsConnected = true;
    if (!wasConnected) ReloadAfterReconnect();
}

void ScreenBase::ReloadAfterReconnect() {
    SetLoadingOverlay(false);
    // The plain form: the previous screen and text of the last showing are not passed on, unlike
    // in the watchdog's retry.
    GoToScreen(ThisScreenName());
}

bool ScreenBase::TestConnection() const { return platform::Services::Reachability().IsReachable(); }

ScreenName ScreenBase::ThisScreenName() const {
    auto value = ScreenNames::Parse(gameObject()->name());
    if (!value) throw std::runtime_error("Scene object \"" + gameObject()->name() + "\" names no screen");
    return *value;
}

void ScreenBase::ReadFontSize() {
    // Only a stored 1 means increased; a missing key reads as 0 and gives the default.
    FontSizeState = platform::PlayerPrefs::GetInt(Strings::FontSizeIncreased, 0) == 1 ? ::FontSizeState::Increased
                                                                                      : ::FontSizeState::Default;
}

// ---- Push permission ----

void ScreenBase::NotificationsState() {
    ReadNotificationState = true;
    if (platform::Application::platform() == platform::RuntimePlatform::Android)
        StartCoroutine(RequestNotificationPermission());
}

platform::Coroutine ScreenBase::RequestNotificationPermission() {
    auto& device = platform::Services::DeviceInfo();
    int apiLevel = 0;
    bool enabled = false;
    try {
        apiLevel = device.AndroidApiLevel();
        enabled = device.AreNotificationsEnabled();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Notification state unreadable: ") + error.what());
        co_return;
    }
    // Android asks for the notification permission at run time from API level 33 on. At level 31,
    // for example, no prompt is requested and the device's state is just read and stored.
    if (!enabled && apiLevel > 32) {
        auto& scheduler = platform::Services::LocalNotifications();
        scheduler.RequestPermission();
        // Looks once a frame, so the app keeps running while the prompt is open.
        while (scheduler.PermissionStatus() == platform::NotificationPermission::Pending)
            co_await platform::NextFrame();
        platform::Log::Info(std::string("Notification permission ") + PermissionText(scheduler.PermissionStatus()));
    }
    try {
        // Read again, since the prompt may have changed it. This state is what gets stored and
        // reported, not the scheduler's answer. If it cannot be read, the stored value stays as it
        // was and the hook is not called.
        enabled = device.AreNotificationsEnabled();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Notification state unreadable: ") + error.what());
        co_return;
    }
    platform::PlayerPrefs::SetInt(Strings::NotificationsOn, enabled ? 1 : 0);
    if (_hooks && _hooks->NotificationsAnswered) _hooks->NotificationsAnswered(enabled);
}

// ---- Coach-guide query ----

platform::Coroutine ScreenBase::Co_GetChibi(std::string screen) {
    // The coroutine has its own copy of the screen key, taken by value, so the text outlasts the
    // caller's string across this wait.
    co_await platform::WaitForEndOfFrame();
    if (!_hooks || !_hooks->GetChibiRuvi) {
        OnChibiRuviResponse(false, screen, -1);
        co_return;
    }
    platform::Ref<ScreenBase> self(this);
    _hooks->GetChibiRuvi(screen, false, [self](bool status, const std::string& answered, int id) {
        if (self) self->OnChibiRuviResponse(status, answered, id);
    });
}

void ScreenBase::OnChibiRuviResponse(bool status, const std::string& screen, int id) {
    (void)screen;
    // A failed answer ends the chain: no overlay opens, so no further query follows from it.
    if (!status) return;
    platform::Ref<ScreenBase> self(this);
    // Passed as the overlay's confirm callback. Running it asks again, so guides can follow one
    // another until an answer fails or ChibiForcedPlayed is off. It asks for the screen recorded
    // last, which may be newer than the one this answer was for.
    Action nextCallback = [self] {
        if (self && HomeState::ChibiForcedPlayed) self->StartCoroutine(self->Co_GetChibi(self->_lastChibiScreen));
    };
    // The hook learns the id before the overlay's signal goes out. The id then travels as the
    // popup's header, so 7 becomes the text "7", and the message stays empty.
    if (_hooks && _hooks->FlowPicked) _hooks->FlowPicked(id);
    // The overlay plays the flow of this id.
    ShowPopup(::ScreenName::ChibiRuvi, std::move(nextCallback), nullptr, std::to_string(id), std::string());
}
