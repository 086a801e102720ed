#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/IAnalyticsEvents.h"
#include "backend/NotificationData.h"
#include "platform/services/IPushMessaging.h"
#include "platform/runtime/Ref.h"
#include "shell/model/INotificationBackend.h"

class ChallengesHandler;
class LocalNotificationScheduler;

namespace platform {
class DiContainer;
}

// Push set-up, the local reminders, the app-wide notifications switch and analytics events.
// One shared instance for the whole process. Main thread only: the push service hands its
// callbacks to the main thread before they reach the handlers here.
class NotificationHandler : public IAnalyticsEvents {
public:
    // The answer to a challenge invitation confirmed from a link; the home screen acts on it once.
    struct ChallengeDeep {
        std::string ChallengeResponseMessage;
        bool ChallengeSaved = false;
        std::string ChallengeError;
    };

    inline static const std::string SmallIconId = "icon_0";

    // The challenge connector is only kept; holding it makes it exist from the start.
    NotificationHandler(std::shared_ptr<NotificationData> notificationData,
                        std::shared_ptr<ChallengesHandler> challengesHandler,
                        std::shared_ptr<INotificationBackend> miscHandler);
    NotificationHandler(const NotificationHandler&) = delete;
    NotificationHandler& operator=(const NotificationHandler&) = delete;

    // The container hands over the local-notification scheduler of the process-wide host (none: every
    // scheduling is logged as failed).
    void Construct(platform::DiContainer& container);

    // Starts the push dependency check, sets up the local scheduler and reads the switch. A second
    // call before the push service is ready throws the scheduler's set-up error; callers ignore it.
    void Initialize();

    bool NotificationsOn() const { return _notificationsOn; }
    // Turning off clears every pending reminder first. The preference is the caller's to write.
    void SetNotificationsOn(bool on);
    // As SetNotificationsOn, then tells the back end.
    void EnableNotifications(bool enable);

    void ClearNotifications();
    void RegisteredButNotRun();
    void CancelRegisteredButNotRun();
    void RunButNotSignedIn();
    void CancelRunButNotSignedIn();
    void RoutineStopped();

    // Analytics; nothing is sent for internal test accounts, and failures never reach the caller.
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, int parameterValue) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& parameterValue);

    // The push service's handlers.
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);
    // Shows a push that arrived in the foreground again, as a local notification a second later.
    void FirebaseMessageReceived(const std::string& Title, const std::string& Body);

    bool FirebaseInitialized = false;
    std::optional<ChallengeDeep> ChallengeDeepData;

private:
    // A scheduled notification as far as this service remembers it: the id the scheduler gave.
    struct Handle {
        std::optional<int> Id;
    };

    void OnDependenciesChecked(platform::PushDependencyStatus status);
    // Schedules one notification `delay` from now; a scheduler failure is logged and leaves no id.
    Handle Schedule(const std::string& title, const std::string& body, std::chrono::seconds delay);
    void Cancel(const Handle& handle);
    bool IsIgnoredAccount() const;
    // Sends one event to both analytics services; `describe` is the log line's parameter part.
    template <typename Send>
    void SendEvent(const std::string& eventName, const std::string& describe, Send&& send);

    platform::Ref<LocalNotificationScheduler> _scheduler;
    std::shared_ptr<NotificationData> _notificationData;
    std::shared_ptr<ChallengesHandler> _challengesHandler;
    std::shared_ptr<INotificationBackend> _miscHandler;
    std::vector<std::string> _ignoreDomains;
    bool _notificationsOn = false;

    Handle _registeredButNotRunNotification;
    Handle _routineStoppedNotification;
    Handle _localFirebaseNotification;
    Handle _runButNotSignIn1;
    Handle _runButNotSignIn2;
    Handle _runButNotSignIn3;
    Handle _runButNotSignIn4;
    std::vector<Handle> _runButNotSignIn5;

    // Lets callbacks queued for the main thread find out that this service is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
