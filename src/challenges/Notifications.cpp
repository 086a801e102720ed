/*
 * Runs the notifications screen: it fetches the list, fills the scroller, marks the entries as
 * read and then refreshes the badge on the navigation bar. Showing the screen starts this chain, a
 * timer repeats it while the screen is active, and a successful answer to a challenge starts it
 * again. The handlers report through callback fields, which are set before the call they belong to
 * and hold a Ref to the screen. Redirect leads from a notification to the screen it concerns.
 */
#include "challenges/Notifications.h"

#include "backend/AppNotificationData.h"
#include "backend/AppNotificationsHandler.h"
#include "backend/ChallengeData.h"
#include "backend/ChallengesHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "challenges/AppNotificationItemView.h"
#include "challenges/AppNotificationsScrollerController.h"
#include "challenges/NotificationsRedirect.h"
#include "challenges/model/ChallengeStates.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Time.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/wiring/DiContainer.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/screens/NavigationBar.h"
#include "shell/screens/ViewParts.h"

void Notifications::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // Services are looked up with TryResolve and may be missing, so the methods below test each
    // pointer before they use it.
    _challengesHandler = container.TryResolve<ChallengesHandler>();
    _appNotificationsHandler = container.TryResolve<AppNotificationsHandler>();
    _notificationHandler = container.TryResolve<IAnalyticsEvents>();
    _challengeData = container.TryResolve<ChallengeData>();
    _appNotificationData = container.TryResolve<AppNotificationData>();
    // Covers the case where Awake has already built the scroller. If Awake comes later, SetUp
    // hands over the data instead, so either order works.
    if (auto* scroller = _scroller.Get()) scroller->SetData(_appNotificationData);
}

void Notifications::Awake() {
    ScreenBase::Awake();
    // A scroller that is already set means the view has been built, and a second pass would set it
    // up twice.
    if (_scroller) return;
    platform::GameObject* view = gameObject();
    platform::GameObject* list = ViewParts::Child(view, ListName);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(list->transform())) rect->SetSizeDelta({1000.0f, 1250.0f});
    auto* listView = ViewParts::On<platform::RecyclingListView>(list);
    AppNotificationItemView* prefab = nullptr;
    // A template already present under the view is used again; a new one is built only when none
    // is found or it lacks the item component.
    if (auto* existing = view->FindChild(TemplateName)) prefab = existing->GetComponent<AppNotificationItemView>();
    if (!prefab) prefab = AppNotificationItemView::Build(TemplateName, view);
    _scroller = ViewParts::On<AppNotificationsScrollerController>(list);
    _scroller->SetUp(_appNotificationData, listView, prefab, this);
}

NavigationBar* Notifications::TabBar() const {
    auto* bar = platform::GameObject::Find(NavigationBar::Name);
    return bar ? bar->GetComponent<NavigationBar>() : nullptr;
}

void Notifications::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // The base class sees signals for other screens too; without this test they would also log the
    // event and fetch the list.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (_notificationHandler) _notificationHandler->LogEvent("notifications_screen");
    ShowLoading(true);
    // Empties the list at once, so entries from the last visit do not stand there while the new
    // ones load.
    if (auto* scroller = _scroller.Get()) scroller->Clear();
    if (!_appNotificationsHandler) return;
    // The answer can arrive after the screen has been destroyed. The Ref then tests false and the
    // callback does nothing, where a plain this would dangle.
    platform::Ref<Notifications> self(this);
    _appNotificationsHandler->OnGetAppNotifications = [self](bool success, const std::string& message) {
        if (self) self->OnGetAppNotifications(success, message);
    };
    _appNotificationsHandler->Get();
}

void Notifications::Update() {
    ScreenBase::Update();
    if (!IsActive || !_appNotificationsHandler) return;
    // Time counts only while the screen is active. The refresh sets no callback of its own and
    // relies on the one that Show or OnNotificationsRespond stored in the handler.
    _updateInterval += platform::Time::deltaTime();
    if (_updateInterval > UpdateInterval) {
        _updateInterval = 0.0f;
        _appNotificationsHandler->Get();
    }
}

void Notifications::OnGetAppNotifications(bool, const std::string&) {
    HideLoading();
    // The success flag is not read, so after a failed fetch the list is also filled from whatever
    // data is there.
    if (auto* scroller = _scroller.Get()) scroller->Load();
    if (!_appNotificationsHandler) return;
    platform::Ref<Notifications> self(this);
    // Stored before SetRead is called, so that the callback is in place whenever the answer comes.
    _appNotificationsHandler->OnSet = [self](bool success, const std::string& message) {
        if (self) self->OnSet(success, message);
    };
    _appNotificationsHandler->SetRead();
}

void Notifications::OnSet(bool success, const std::string&) {
    if (!success) return;
    // The badge is refreshed only once the entries are confirmed as read. The bar is looked up by
    // name each time and may be absent.
    if (auto* bar = TabBar()) bar->UpdateNotificationsBadge();
}

void Notifications::AcceptChallenge(int challengeId, int, bool group) {
    Respond(challengeId, ToCode(ChallengeStates::Accepted), group);
}

void Notifications::RejectChallenge(int challengeId, int, bool group) {
    Respond(challengeId, ToCode(ChallengeStates::Rejected), group);
}

// Accepting and rejecting differ only in the status code. The loading sign shown here stays until
// OnNotificationsRespond hides it, whatever the result.
void Notifications::Respond(int challengeId, int status, bool group) {
    if (!_challengesHandler) return;
    ShowLoading(true);
    platform::Ref<Notifications> self(this);
    _challengesHandler->OnRespond = [self](bool success, const std::string& message) {
        if (self) self->OnNotificationsRespond(success, message);
    };
    _challengesHandler->Respond(challengeId, status, group);
}

void Notifications::OnNotificationsRespond(bool success, const std::string&) {
    HideLoading();
    // After a failure the list stays as it was; after a success it is fetched again, so that it
    // reflects the answer just given.
    if (!success || !_appNotificationsHandler) return;
    platform::Ref<Notifications> self(this);
    _appNotificationsHandler->OnGetAppNotifications = [self](bool ok, const std::string& message) {
        if (self) self->OnGetAppNotifications(ok, message);
    };
    _appNotificationsHandler->Get();
}

void Notifications::Redirect(int notificationType, const std::string& email, const std::string& phone,
                             const std::string& username, bool isLeaderbord, int leaderbordType, int leaderbordPeriod) {
    const NotificationsRedirect::Target target = NotificationsRedirect::For(notificationType);
    if (target.kind == NotificationsRedirect::Kind::ChallengeList) {
        // Stored before the change of screen, so the tab is already chosen when the challenge list
        // opens.
        if (_challengeData) _challengeData->RedirectionTab = target.tab;
        GoToScreen(ScreenName::ChallengeList);
        return;
    }
    if (target.kind == NotificationsRedirect::Kind::CreateThenLeaderboard) {
        if (_challengeData) {
            // The email is preferred and the phone number serves only when the email is empty;
            // with both empty the field ends up empty too.
            _challengeData->SelectedEmailOrPhone = email.empty() ? phone : email;
            _challengeData->SelectedFriendName = username;
            _challengeData->IsRematch = false; // a new challenge, never the last one's rematch
        }
        GoToScreen(ScreenName::ChallengeCreate, ScreenName::ChallengeList);
    }
    // The branch above does not return, so a notification of that kind that also carries a
    // leaderboard makes both GoToScreen calls, in this order. Type 2 with period 1 is passed on as
    // the text "2,1".
    if (isLeaderbord)
        GoToScreen(ScreenName::LeaderboardFilters, ScreenName::Notifications,
                   std::to_string(leaderbordType) + "," + std::to_string(leaderbordPeriod));
}
