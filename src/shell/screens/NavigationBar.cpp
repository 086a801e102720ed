/*
 * Builds the tab bar's view, follows navigation signals to show, hide and mark tabs, and turns tab
 * taps into new signals on the same bus. A tap does not mark its tab directly: it fires a signal,
 * and the bar's own subscription then brings it to Show, which picks the mark. Badge counts arrive
 * through a callback set on the notifications handler, and each successful answer also rewires the
 * challenges tab. Services are resolved with TryResolve, so any of them may be null and is tested
 * where it is used.
 */
#include "shell/screens/NavigationBar.h"

#include "backend/AccountHandler.h"
#include "backend/AppNotificationsHandler.h"
#include "backend/ChallengeData.h"
#include "home/model/HomeState.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Time.h"
#include "shell/screens/ViewParts.h"

#include <algorithm>

namespace {

// What the bar shows under, and which tab it marks there (-1: the mark stays; no refresh).
struct TabOf {
    ScreenName Screen;
    int Tab;
    // Whether showing this screen asks for new badge counts; the request still passes the time
    // check in UpdateNotificationsBadge.
    bool Refresh;
};

constexpr TabOf ScreensWithTabs[] = {
    {ScreenName::Home, 0, true},
    {ScreenName::RoutineCustomize, 0, true},
    {ScreenName::DashboardLeaderbord, 1, true},
    {ScreenName::Dashboard, 1, true},
    {ScreenName::ChallengeList, 2, true},
    {ScreenName::Notifications, 3, false},
    {ScreenName::Settings, 4, true},
    {ScreenName::Badges, 4, true},
    {ScreenName::Profile, -1, false},
    {ScreenName::Leaderboard, -1, false},
};

// Returns a pointer into the constant table, so it stays valid for the whole run; null means the
// bar hides under that screen.
const TabOf* FindTab(ScreenName screen) {
    auto it = std::find_if(std::begin(ScreensWithTabs), std::end(ScreensWithTabs),
                           [screen](const TabOf& entry) { return entry.Screen == screen; });
    return it == std::end(ScreensWithTabs) ? nullptr : &*it;
}

} // namespace

// Does the same view building and wiring as Awake, so either may run first; the guards in both
// helpers keep parts and tap listeners from being made twice.
void NavigationBar::Construct(platform::DiContainer& container) {
    _signalBus = container.TryResolve<platform::SignalBus>();
    _challengeData = container.TryResolve<ChallengeData>();
    // Token 0 stands for no subscription, so a second Construct does not subscribe again and
    // handle every signal twice.
    if (_signalBus && _subscription == 0) {
        platform::Ref<NavigationBar> self(this);
        _subscription = _signalBus->Subscribe<GoToScreenSignal>([self](const GoToScreenSignal& signal) {
            if (self) self->Show(signal);
        });
    }
    BuildView();
    WireTabs();
    _appNotificationsHandler = container.TryResolve<AppNotificationsHandler>();
    HideBadges();
    _accountHandler = container.TryResolve<AccountHandler>();
}

void NavigationBar::Awake() {
    BuildView();
    WireTabs();
}

void NavigationBar::OnDestroy() {
    // Needs the token from Construct; setting it back to 0 afterwards makes a repeated call
    // harmless.
    if (_signalBus && _subscription != 0) _signalBus->Unsubscribe<GoToScreenSignal>(_subscription);
    _subscription = 0;
}

void NavigationBar::BuildView() {
    platform::GameObject* bar = gameObject();
    if (!_canvasGroup) _canvasGroup = ViewParts::On<platform::CanvasGroup>(bar);
    // The four lists are filled together and share the tab index. HomeTab, for example, lands at
    // index 0 with the sprites HomeTabOff and HomeTabOn. When buttons were set beforehand, the
    // whole block is skipped and the icon and sprite lists stay as given.
    if (_buttons.empty()) {
        for (const std::string& name : TabNames) {
            platform::GameObject* tab = ViewParts::Child(bar, name);
            _buttons.push_back(ViewParts::On<platform::Button>(tab));
            ViewParts::Child(tab, SelectionName)->SetActive(false);
            _icons.push_back(ViewParts::On<platform::Image>(ViewParts::Child(tab, IconName)));
            _inactiveSprites.push_back(name + "Off");
            _activeSprites.push_back(name + "On");
        }
    }
    auto badge = [bar](const std::string& name, platform::Ref<platform::GameObject>& container,
                       platform::Ref<platform::Text>& label, platform::GameObject* tab) {
        // A container that is already set is kept along with its label, so parts supplied by the
        // scene are not replaced.
        if (container) return;
        platform::GameObject* view = ViewParts::Child(tab ? tab : bar, name);
        container = view;
        label = ViewParts::On<platform::Text>(ViewParts::Child(view, BadgeLabelName));
    };
    auto tabObject = [this](int index) -> platform::GameObject* {
        auto* button = index < static_cast<int>(_buttons.size()) ? _buttons[index].Get() : nullptr;
        return button ? button->gameObject() : nullptr;
    };
    // Tab 3 carries the unread badge and tab 2 the pending one; if that button is missing, the
    // badge goes on the bar itself.
    badge(NotificationBadgeName, _notificationBadgeContainer, _notificationBadgeLabel, tabObject(3));
    badge(PendingBadgeName, _pendingBadgeContainer, _pendingBadgeLabel, tabObject(2));
}

void NavigationBar::WireTabs() {
    // The indices below reach 4, so all five buttons must exist first; with fewer, _wired stays
    // false and a later call can still do the wiring.
    if (_wired || _buttons.size() < TabCount) return;
    _wired = true;
    platform::Ref<NavigationBar> self(this);
    // Wraps a member function in a listener that holds a Ref instead of a bare pointer, so a tap
    // arriving after the bar is gone does nothing.
    auto tap = [self](void (NavigationBar::*action)()) {
        return [self, action] {
            if (self) (self.Get()->*action)();
        };
    };
    // The challenges tab gets its action from the first badge answer.
    if (auto* home = _buttons[0].Get()) home->onClick.AddListener(tap(&NavigationBar::OnHomeClick));
    if (auto* dashboard = _buttons[1].Get()) dashboard->onClick.AddListener(tap(&NavigationBar::OnDashboardClick));
    if (auto* inbox = _buttons[3].Get()) inbox->onClick.AddListener(tap(&NavigationBar::OnNotificationsClick));
    if (auto* settings = _buttons[4].Get()) settings->onClick.AddListener(tap(&NavigationBar::OnSettingsClick));
}

void NavigationBar::HideBadges() {
    if (auto* unread = _notificationBadgeContainer.Get()) unread->SetActive(false);
    if (auto* pending = _pendingBadgeContainer.Get()) pending->SetActive(false);
}

void NavigationBar::OnHomeClick() {
    // Set before the signal goes out, so whoever handles the signal already finds the flag true;
    // the other tab handlers keep the same order.
    HomeState::HomeAnimationPlayed = true;
    GoToScreen(ScreenName::Home);
}

void NavigationBar::OnDashboardClick() {
    HomeState::HomeAnimationPlayed = true;
    GoToScreen(ScreenName::DashboardLeaderbord);
}

void NavigationBar::OnNotificationsClick() {
    HomeState::HomeAnimationPlayed = true;
    GoToScreen(ScreenName::Notifications);
}

void NavigationBar::OnSettingsClick() {
    HomeState::HomeAnimationPlayed = true;
    GoToScreen(ScreenName::Settings);
}

void NavigationBar::GoToScreen(ScreenName screenName) {
    if (!_signalBus) return;
    GoToScreenSignal signal;
    signal.ScreenName = screenName;
    signal.IsPopup = false;
    signal.IsForced = true;
    _signalBus->Fire(signal);
}

// Hands the callbacks and the message over inside the signal; without a bus the call is dropped
// and neither callback runs.
void NavigationBar::ShowPopup(ScreenName screenName, Action confirmCallback, Action cancelCallback,
                              const std::string& message) {
    if (!_signalBus) return;
    GoToScreenSignal signal;
    signal.ScreenName = screenName;
    signal.Text = message;
    signal.ConfirmCallback = std::move(confirmCallback);
    signal.CancelCallback = std::move(cancelCallback);
    signal.IsPopup = true;
    signal.IsForced = true;
    _signalBus->Fire(signal);
}

void NavigationBar::Show(const GoToScreenSignal& gotoScreenSignal) {
    // A popup opens over the current screen, so the bar keeps its visibility and its mark.
    if (gotoScreenSignal.IsPopup) return;
    const TabOf* tab = FindTab(gotoScreenSignal.ScreenName);
    if (!tab) {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    // Profile and Leaderboard have tab -1: the bar shows, but the tab marked before stays marked.
    // Badges has tab 4, so the settings tab is marked.
    if (tab->Tab >= 0) ActivateButton(tab->Tab);
    if (tab->Refresh) UpdateNotificationsBadge();
}

// Hides through the canvas group and leaves the object active, so the signal subscription and the
// badge parts stay in place while the bar is invisible.
void NavigationBar::SetVisible(bool visible) {
    auto* group = _canvasGroup.Get();
    if (!group) return;
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(visible);
}

// Runs over every button so that the old mark goes off in the same pass. Index 2 gives
// ChallengesTabOn and its selection object, while the other four get their Off sprite and lose
// theirs. The size checks allow for lists of unequal length.
void NavigationBar::ActivateButton(int index) {
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i) {
        if (i < static_cast<int>(_icons.size())) {
            const auto& sprites = i == index ? _activeSprites : _inactiveSprites;
            if (auto* icon = _icons[i].Get(); icon && i < static_cast<int>(sprites.size()))
                icon->SetSpriteName(sprites[i]);
        }
        if (auto* button = _buttons[i].Get())
            if (auto* selection = button->gameObject()->FindChild(SelectionName)) selection->SetActive(i == index);
    }
}

void NavigationBar::UpdateNotificationsBadge() {
    const float now = platform::Time::time();
    // After a request at 10.0, calls at 10.5 and at exactly 11.0 are dropped and one at 11.5 goes
    // through. As the stored time starts at 0, nothing is requested during the first second of
    // game time.
    if (now - notificationcCheckTime <= CheckInterval) return;
    notificationcCheckTime = now;
    if (!_appNotificationsHandler) return;
    platform::Ref<NavigationBar> self(this);
    // Assigned before the request starts, so an answer that comes at once still finds its
    // callback.
    _appNotificationsHandler->OnGetTotalUnread = [self](bool success, int value, int pending) {
        if (self) self->OnTotalUnread(success, value, pending);
    };
    _appNotificationsHandler->GetTotalUnread();
}

void NavigationBar::OnTotalUnread(bool success, int value, int pending) {
    PendingCount = pending;
    // A failed answer hides both badges but leaves the challenges tab with the action it had.
    if (!success) {
        HideBadges();
        return;
    }
    // With value 3 and pending 0, the unread badge shows 3, the pending badge is hidden and the
    // challenges tab will open on New.
    if (auto* unread = _notificationBadgeContainer.Get()) unread->SetActive(value > 0);
    if (auto* label = _notificationBadgeLabel.Get()) label->SetText(std::to_string(value));
    if (auto* badge = _pendingBadgeContainer.Get()) badge->SetActive(pending > 0);
    if (auto* label = _pendingBadgeLabel.Get()) label->SetText(std::to_string(pending));

    auto* challenges = _buttons.size() > 2 ? _buttons[2].Get() : nullptr;
    if (!challenges) return;
    // The old listener has to go first; otherwise each answer would add one more and a single tap
    // would fire several signals.
    challenges->onClick.RemoveAllListeners();
    platform::Ref<NavigationBar> self(this);
    const bool anyPending = pending > 0;
    challenges->onClick.AddListener([self, anyPending] {
        if (!self) return;
        // The tab choice is stored before navigating, so the challenge list can read it when it
        // opens. anyPending is a copy from this answer and changes only when a later answer
        // replaces the listener.
        if (self->_challengeData)
            self->_challengeData->RedirectionTab = anyPending ? ChallengeTabs::Pending : ChallengeTabs::New;
        self->GoToScreen(ScreenName::ChallengeList);
    });
}

void NavigationBar::Update() {
    if (_challengeData && _challengeData->ChallengeAcceptedOrRejected) {
        // Lowered before the request, so one accepted or rejected challenge does not ask again on
        // every frame.
        _challengeData->ChallengeAcceptedOrRejected = false;
        UpdateNotificationsBadge();
    }
}

// Changes only the buttons' interactable flag; the bar's visibility and the marked tab stay as
// they are.
void NavigationBar::SetButtonsInactive() {
    for (auto& button : _buttons)
        if (auto* b = button.Get()) b->SetInteractable(false);
}

void NavigationBar::SetButtonsActive() {
    for (auto& button : _buttons)
        if (auto* b = button.Get()) b->SetInteractable(true);
}
