/*
 * Runs the rating popup: it takes one star answer, reports it, waits briefly, then leads to the
 * store page or to the feedback screen. _answered is the gate for stars and the back button: Show
 * clears it and the first answer sets it. The star toggles flip themselves when tapped, so
 * SetStars is used throughout to put the row back in line with the stored answer.
 */
#include "shell/screens/Rate.h"

#include "backend/ABTestMessage.h"
#include "backend/AccountHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/MiscHandler.h"
#include "backend/ProfileData.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"
#include "platform/ui/Toggle.h"
#include "platform/runtime/WaitForSeconds.h"
#include "shell/model/DeviceIdHelper.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/model/Strings.h"
#include "shell/screens/ViewParts.h"

void Rate::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _notificationHandler = container.TryResolve<IAnalyticsEvents>();
    _accountHandler = container.TryResolve<AccountHandler>();
    _miscHandler = container.TryResolve<MiscHandler>();
}

void Rate::Awake() {
    ScreenBase::Awake();
    platform::GameObject* panel = ViewParts::Child(gameObject(), PanelName);
    if (!_animation) _animation = ViewParts::On<PopUpInOutAnimation>(panel);
    // Object names count from 1 but list indices from 0, so the star named with 1 is index 0;
    // OnStarRate adds the 1 back for the report.
    if (_starsTogles.empty()) {
        platform::GameObject* stars = ViewParts::Child(panel, StarsName);
        for (int i = 1; i <= StarCount; ++i)
            _starsTogles.push_back(ViewParts::Part<platform::Toggle>(stars, StarName + std::to_string(i)));
    }
    if (!_backButton) _backButton = ViewParts::Part<platform::Button>(panel, CloseName);
    if (!_hand) _hand = ViewParts::Part<HandAnimation>(panel, HandName);
    _animation->SetBackButton(_backButton.Get());
    platform::GameObject* feedback = ViewParts::Child(panel, FeedbackName);
    // The button is added together with its listener, so a view that already has one does not get
    // a second listener.
    if (!feedback->GetComponent<platform::Button>()) {
        platform::Ref<Rate> self(this);
        feedback->AddComponent<platform::Button>()->onClick.AddListener([self] {
            if (self && self->IsActive) self->OnFeedback();
        });
    }
}

void Rate::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<Rate> self(this);
    // Paired with OnDisable, which removes the listeners; without that, each new enabling would
    // add another and one tap would be handled several times.
    for (int i = 0; i < static_cast<int>(_starsTogles.size()); ++i)
        if (auto* star = _starsTogles[i].Get())
            star->onValueChanged.AddListener([self, i](bool) {
                if (self) self->OnStarRate(i);
            });
}

void Rate::OnDisable() {
    ScreenBase::OnDisable();
    for (auto& star : _starsTogles)
        if (auto* toggle = star.Get()) toggle->onValueChanged.RemoveAllListeners();
}

void Rate::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _answered = false;
    // -1 turns every star off, because no index is less than or equal to it.
    SetStars(-1);
    if (auto* animation = _animation.Get()) {
        platform::Ref<Rate> self(this);
        animation->PopUpInAnimmation([self] {
            if (self) self->AfterPopIn();
        });
    }
    if (_notificationHandler) _notificationHandler->LogEvent("rate_screen");
}

void Rate::AfterPopIn() {
    if (_hand) _hand->StartRateHandAnimation();
}

// SetStars(2) lights the first three stars and clears the rest. Setting them without notification
// matters, as a normal change would call OnStarRate again.
void Rate::SetStars(int lastOn) {
    for (int i = 0; i < static_cast<int>(_starsTogles.size()); ++i)
        if (auto* star = _starsTogles[i].Get()) star->SetIsOnWithoutNotify(i <= lastOn);
}

void Rate::SendReport(int stars) {
    if (!_accountHandler) return;
    std::string deviceId;
    // A missing device id does not stop the report: it is logged and the report goes out with an
    // empty id. Without profile data the user id is sent as "0".
    try {
        deviceId = DeviceIdHelper::GetDeviceId();
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("Rating reported without a device id: ") + error.what());
    }
    const std::string userId = _profileData ? std::to_string(_profileData->user_id) : "0";
    _accountHandler->SendDeviceId(userId, deviceId, std::to_string(_platformSettings.BuildVersion),
                                  ToString(ABTestMessage::popup) + "=" + std::to_string(stars));
}

void Rate::OnStarRate(int index) {
    // The toggle has flipped already; the stars show the answer whatever happens next.
    if (!IsActive || _answered) {
        // After an answer of four stars _lastStar is 3, so tapping the second star brings the four
        // lit stars back; before any answer the row is cleared.
        SetStars(_answered ? _lastStar : -1);
        return;
    }
    _answered = true;
    _lastStar = index;
    const int stars = index + 1;
    SendReport(stars);
    SetStars(index);
    if (_notificationHandler) _notificationHandler->LogEvent("clicked_rate_stars", "stars", stars);
    // Four stars is index 3 and goes to the store; three stars is index 2 and goes to feedback.
    StartCoroutine(Co_Decide(index > 2));
}

platform::Coroutine Rate::Co_Decide(bool rate) {
    // The pause leaves the chosen stars visible for a moment before the screen changes.
    co_await platform::WaitForSeconds(DecisionDelay);
    if (rate)
        OnRate();
    else
        GoToScreen(::ScreenName::Feedback, ::ScreenName::Rate);
}

void Rate::OnRate() {
    ShowLoading(false);
    // Started before the address is checked, so the way home, which also hides the loading
    // overlay, runs even when there is no store page to open.
    StartCoroutine(Co_GoHome());
    if (_miscHandler) _miscHandler->SetRateDate();
    const std::string& address = Strings::StorePageAddress();
    if (address.empty()) {
        platform::Log::Warning("No store page address is configured");
        return;
    }
    platform::Services::Browser().OpenUrl(address);
}

platform::Coroutine Rate::Co_GoHome() {
    co_await platform::WaitForSeconds(StoreDelay);
    HideLoading();
    GoToScreen(::ScreenName::Home, ::ScreenName::Rate);
}

void Rate::OnFeedback() { GoToScreen(::ScreenName::Feedback, ::ScreenName::Rate); }

void Rate::OnBackClicked() {
    // Ignored once a star was chosen, since the delayed decision is already going to navigate.
    if (!IsActive || _answered) return;
    _answered = true;
    // Zero stars marks a popup closed without a rating; star taps report 1 or more.
    SendReport(0);
    if (_notificationHandler) _notificationHandler->LogEvent("x_clicked_rate_screen");
    GoToScreen(::ScreenName::Home, ::ScreenName::Rate);
}
