/*
 * Declares the inbox screen around four ScreenBase overrides: Construct, Awake, Show and Update.
 * Results of requests come back through handlers that take a success flag and a message, while
 * answers and taps on a notice enter through public methods with plain values. Services and shared
 * data sit behind shared pointers, so forward declarations are enough for them here.
 */
#pragma once
#include "challenges/AppNotificationsScrollerController.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

class AppNotificationsHandler;
class AppNotificationsScrollerController;
class ChallengesHandler;
class IAnalyticsEvents;
class NavigationBar;
struct AppNotificationData;
struct ChallengeData;

// The inbox: the user's notices, fetched again every few seconds while it is shown, all marked
// read after each fetch; a tapped notice leads to the screen that deals with it.
class Notifications : public ScreenBase {
public:
    inline static const std::string ListName = "List";
    inline static const std::string TemplateName = "NoticeTemplate";
    // A constant for the whole class, in seconds; the similarly named _updateInterval is each
    // screen's own changing value and starts at 0.
    static constexpr float UpdateInterval = 5.0f;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void Update() override;

    void OnGetAppNotifications(bool success, const std::string& message);
    void OnSet(bool success, const std::string& message);
    // Both ids are plain ints, so swapped arguments would still compile: the challenge's id comes
    // first, the notice's second, as in RejectChallenge.
    void AcceptChallenge(int challengeId, int notificationId, bool group);
    void RejectChallenge(int challengeId, int notificationId, bool group);
    void OnNotificationsRespond(bool success, const std::string& message);
    void Redirect(int notificationType, const std::string& email, const std::string& phone, const std::string& username,
                  bool isLeaderbord, int leaderbordType, int leaderbordPeriod);

    // Null while the Ref is empty.
    AppNotificationsScrollerController* Scroller() const { return _scroller.Get(); }

    platform::Ref<AppNotificationsScrollerController> _scroller;

private:
    void Fetch();
    void Respond(int challengeId, int status, bool group);
    NavigationBar* TabBar() const;

    std::shared_ptr<ChallengesHandler> _challengesHandler;
    std::shared_ptr<AppNotificationsHandler> _appNotificationsHandler;
    std::shared_ptr<IAnalyticsEvents> _notificationHandler;
    std::shared_ptr<ChallengeData> _challengeData;
    std::shared_ptr<AppNotificationData> _appNotificationData;
    float _updateInterval = 0.0f;
};
