#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "platform/wiring/SignalBus.h"
#include "platform/ui/Tweener.h"
#include "shell/screens/ErrorTypes.h"
#include "shell/screens/FontSizeState.h"
#include "shell/screens/GoToScreenSignal.h"
#include "shell/model/ScreenName.h"
#include "shell/screens/SheetType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class CanvasGroup;
}
class ErrorPopup;
class Loading;
struct ProfileData;
struct ScreenData;
struct ScreenHooks;

// Base of every screen and popup of the main scene. A screen is shown and hidden by the one
// navigation signal, never made or destroyed by it; its scene object bears its ScreenName's name.
// Screens stay enabled from the scene's start, so their per-frame step runs while hidden too.
class ScreenBase : public platform::Component {
public:
    using Action = std::function<void()>;

    ScreenBase();
    ~ScreenBase() override;
    // Every screen component not yet deleted, in the order they were made.
    static const std::vector<ScreenBase*>& Existing();

    static constexpr float TransitionDuration = 0.5f;
    static constexpr int Timeout = 30;
    inline static const std::string ConnectionTimeoutMessage = "ErrorPopup/ConnectionTimeout";

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    // The loading watchdog; a screen with its own per-frame step calls this one in it.
    void Update() override;

    // The signal handler; an override calls this first, then acts only when the signal names it.
    virtual void Show(const GoToScreenSignal& gotoScreenSignal);
    virtual void PlayShowAnimation(bool force);
    virtual void PlayHideAnimation(bool force);
    virtual void OnBackClicked() {}
    // The loading watchdog gave up.
    virtual void TimeoutFallback() {}
    // Whether the slow-connection message of the watchdog enters this screen again on TRY AGAIN when
    // TimeoutFallback left it; asked before the fallback runs.
    virtual bool RetriesAfterTimeout() const { return true; }
    // The connection watch saw the connection come back after a loss: hides the loading overlay
    // and shows this screen again. A screen that must not reload then (a routine playing) overrides it.
    virtual void ReloadAfterReconnect();

    // Full-screen navigation, after the birthday and connection checks.
    void GoToScreen(ScreenName screenName);
    void GoToScreen(ScreenName screenName, ScreenName previousScreenName);
    void GoToScreen(ScreenName screenName, ScreenName previousScreenName, const std::string& message);
    // Popups and sheets open over the current screen, without checks.
    void ShowPopup(ScreenName screenName, Action confirmCallback, Action cancelCallback, const std::string& message);
    void ShowPopup(ScreenName screenName, ScreenName prevScreenName, Action confirmCallback, Action cancelCallback,
                   const std::string& message);
    void ShowPopup(ScreenName screenName, Action confirmCallback, Action cancelCallback, const std::string& header,
                   const std::string& message);
    void ShowSheet(::SheetType sheetType, Action confirmCallback, Action cancelCallback);
    void ShowSheet(::SheetType sheetType, Action confirmCallback, Action cancelCallback, const std::string& message);

    // withTimeout (re)starts the 30 s watchdog; every call starts one connection poll.
    void ShowLoading(bool withTimeout);
    void HideLoading();
    void ShowError(const std::string& message, ErrorTypes errorType, bool newDesign);
    void ShowError(const std::string& message, ErrorTypes errorType, Action callback, bool newDesign);

    // Anything but "not reachable".
    bool TestConnection() const;
    // The value named like this screen's object; throws for a name that is no value.
    ScreenName ThisScreenName() const;
    static void ReadFontSize();
    // Asks the push permission once per screen object.
    void NotificationsState();
    // The coach-guide query for a screen key; the caller starts it.
    platform::Coroutine Co_GetChibi(std::string screen);

    // The screen the user works with; handlers and timers do nothing while it is false.
    bool IsActive = false;
    // The loading watchdog runs.
    bool TimeoutStarted = false;
    bool IsConnected = false;
    bool ReadNotificationState = false;

    // The app-wide text size.
    inline static ::FontSizeState FontSizeState = ::FontSizeState::Default;

    // Set in the scene.
    platform::Ref<Loading> LoadingScreen;
    platform::Ref<::ErrorPopup> ErrorPopup;

    std::shared_ptr<::ScreenData> ScreenData;

    // The view's group: opacity 0..1 and whether it takes touches.
    platform::CanvasGroup* canvasGroup() const;
    // Shown: opaque and taking touches.
    bool IsShown() const;
    float TimeoutCurrentTime() const { return _timeoutCurrentTime; }
    // The popup or sheet open over a screen's view, named; empty when the view is not covered.
    static std::string CoveringView(const platform::GameObject& view);
    // The screen's own back button; none on a screen without one.
    platform::Button* BackButton() const;

    static void ResetStatics() {
        FontSizeState = ::FontSizeState::Default;
        _namedLast = nullptr;
    }

protected:
    // Set by screens that have one (in their Awake, before the enable step wires it).
    platform::Ref<platform::Button> _backButton;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<ProfileData> _profileData;
    std::shared_ptr<ScreenHooks> _hooks;

private:
    // Which form of GoToScreen the offline retry repeats.
    void Navigate(ScreenName screenName, bool hasPrevious, ScreenName previousScreenName, bool hasMessage,
                  const std::string& message);
    void TryAgain();
    void FireSignal(GoToScreenSignal signal);
    void FirePopup(GoToScreenSignal signal, Action confirmCallback, Action cancelCallback);
    void SetLoadingOverlay(bool active);
    void StartFade(float target, bool force);
    // Touches and taps reach the view only while it is meant to be seen.
    void SetTakesTouches(bool takes);
    platform::Coroutine Co_HappyBirthday();
    platform::Coroutine HasInternet();
    platform::Coroutine RequestNotificationPermission();
    void OnChibiRuviResponse(bool status, const std::string& screen, int id);
    // A popup closing: the screen it was opened over is the active one again, unless a callback
    // made another screen active (it navigated or opened a popup) or that screen is gone.
    void ReturnToScreenBelow();
    // Touches reach the view: shown, or showing.
    bool TakesTouches() const;

    // A screen the user left while signed in, now signed out (a logout showed Login over it): its late
    // answers and timers lead nowhere but to Login, and show no error over it.
    bool LeftBySignOut() const;

    // The user was signed in when this screen was last shown.
    bool _shownSignedIn = false;
    // How this screen was last shown (as a screen, not a popup): the watchdog's TRY AGAIN shows it so again.
    ScreenName _shownPreviousScreen = ScreenName::Intro;
    std::string _shownText;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Tweener _fade;
    float _timeoutCurrentTime = 0.0f;
    std::string _lastChibiScreen;
    ::ScreenName _screenName = ::ScreenName::Intro;
    bool _hasPreviousScreen = false;
    ::ScreenName _previousScreenName = ::ScreenName::Intro;
    bool _hasMessage = false;
    std::string _message;
    platform::SignalBus::Token _subscription = 0;
    // Opened by a popup signal and not closed or hidden since.
    bool _openAsPopup = false;
    // The screen that was active when this one opened as a popup.
    platform::Ref<ScreenBase> _openedOver;
    // The screen last made the active one, by a signal or by a popup closing over it.
    inline static platform::Ref<ScreenBase> _namedLast;
};
