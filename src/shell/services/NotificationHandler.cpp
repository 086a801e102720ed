/*
 * Schedules and cancels the app's local reminders, receives push messages and sends analytics
 * events. Initialize sets up the scheduler, reads the stored switch and starts the push check,
 * whose answer installs the token and message handlers. _notificationsOn gates each scheduling
 * method, and turning it off cancels the pending reminders. Reminder ids live in handles; those of
 * the not-signed-in series are also stored in PlayerPrefs, so another run of the app can cancel
 * them. Events pass through SendEvent, which drops those of ignored accounts.
 */
#include "shell/services/NotificationHandler.h"

#include "backend/ChallengesHandler.h"

#include <exception>
#include <string_view>

#include "home/model/HomeState.h"
#include "platform/base/Clock.h"
#include "platform/wiring/DiContainer.h"
#include "platform/locale/Localization.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/services/Services.h"
#include "shell/model/InvariantNumber.h"
#include "shell/services/LocalNotificationScheduler.h"
#include "shell/model/SettingsFile.h"
#include "shell/model/Strings.h"

using namespace std::chrono_literals;

namespace {

// Entry i here goes with entry i of RunButNotSignedInBodies; both must stay four long, because the
// loops count to 4.
constexpr std::chrono::seconds RunButNotSignedInDelays[] = {2h, 5h, 24h, std::chrono::days(2)};
constexpr int RunButNotSignedInSeriesLength = 20;
// The series follows at 5, 10, 15 days and so on, up to 20 * 5 = 100 days after scheduling.
constexpr std::chrono::days RunButNotSignedInSeriesStep{5};

const std::string* RunButNotSignedInBodies[] = {&Strings::SignUp_Reminder1, &Strings::SignUp_Reminder2,
                                                 &Strings::SignUp_Reminder3, &Strings::SignUp_Reminder4};

// A missing or non-array setting gives an empty list, which ignores no account.
std::vector<std::string> ReadIgnoreDomains() {
    auto settings = SettingsFile::Load("AnalyticsSettings");
    std::vector<std::string> domains;
    auto it = settings.find("IgnoreDomains");
    if (it == settings.end() || !it->is_array())
        return domains;
    for (const auto& entry : *it) {
        // An empty marker would be found in every address and silence all analytics.
        if (entry.is_string() && !entry.get<std::string>().empty())
            domains.push_back(entry.get<std::string>());
    }
    return domains;
}

// The device's wall time now, fractions of a second dropped.
std::chrono::local_seconds LocalNow() {
    // Floors to whole seconds and then carries the same count over into local_seconds, with no
    // time-zone shift: 14:30:20.7 becomes 14:30:20.
    const auto local = std::chrono::floor<std::chrono::seconds>(platform::Clock::LocalNow());
    return std::chrono::local_seconds{local.time_since_epoch()};
}

void AppendInfo(const std::string& line) { HomeState::NotifiicationsInfo += "\n" + line; }

} // namespace

NotificationHandler::NotificationHandler(std::shared_ptr<NotificationData> notificationData,
                                         std::shared_ptr<ChallengesHandler> challengesHandler,
                                         std::shared_ptr<INotificationBackend> miscHandler)
    : _notificationData(std::move(notificationData)), _challengesHandler(std::move(challengesHandler)),
      _miscHandler(std::move(miscHandler)),
      _ignoreDomains(ReadIgnoreDomains()) {}

void NotificationHandler::Construct(platform::DiContainer& container) {
    if (auto scheduler = container.TryResolve<LocalNotificationScheduler>()) _scheduler = scheduler.get();
}

void NotificationHandler::Initialize() {
    if (FirebaseInitialized)
        return;

    // The answer may come after this handler is gone. The lambda holds a raw this, so it first
    // tries _alive, which expires with the handler.
    std::weak_ptr<bool> alive = _alive;
    platform::Services::PushMessaging().CheckDependencies([this, alive](platform::PushDependencyStatus status) {
        if (alive.lock())
            OnDependenciesChecked(status);
    });

    // Accepted once by the scheduler; a repeated set-up throws here and changes nothing more.
    // The first channel is the scheduler's default, so every notification goes out on it.
    if (LocalNotificationScheduler* scheduler = _scheduler.Get())
        scheduler->Initialize({
            {"challenges", "Challenges", "Challenge notifications"},
            {"reminders", "Reminders", "Reminder notifications"},
        });
    else
        platform::Log::Error("No local-notification scheduler: reminders cannot be scheduled");

    _notificationsOn = true;
    if (platform::PlayerPrefs::HasKey(Strings::NotificationsOn)) {
        const int stored = platform::PlayerPrefs::GetInt(Strings::NotificationsOn);
        // Any stored value but 1 means off. In a new process the handles are still empty, so this
        // clear works through the stored series ids; the scheduler set up above is what it cancels
        // with.
        if (stored != 1)
            ClearNotifications();
        _notificationsOn = stored == 1;
    } else {
        platform::PlayerPrefs::SetInt(Strings::NotificationsOn, 1);
    }

    if (_miscHandler)
        _miscHandler->GetNotificationsList();
}

void NotificationHandler::OnDependenciesChecked(platform::PushDependencyStatus status) {
    // Two pending checks from two set-ups must not install the handlers twice.
    if (status != platform::PushDependencyStatus::Available || FirebaseInitialized)
        return;
    auto& push = platform::Services::PushMessaging();
    std::weak_ptr<bool> alive = _alive;
    push.SetTokenReceived([this, alive](const std::string& token) {
        if (alive.lock())
            OnTokenReceived(token);
    });
    push.SetMessageReceived([this, alive](const platform::PushMessage& message) {
        if (alive.lock())
            OnMessageReceived(message);
    });
    push.SetAnalyticsCollectionEnabled(true);
    // Set only once both handlers are in place; from then on Initialize returns at once.
    FirebaseInitialized = true;
}

// Clears before switching off. Switching on again does not bring cancelled reminders back, and the
// stored setting is not written here.
void NotificationHandler::SetNotificationsOn(bool on) {
    if (!on)
        ClearNotifications();
    _notificationsOn = on;
}

void NotificationHandler::EnableNotifications(bool enable) {
    SetNotificationsOn(enable);
    if (_miscHandler)
        _miscHandler->EnableNotifications(enable);
}

// Works whatever _notificationsOn says, because Initialize and SetNotificationsOn call it just
// before they change the switch.
void NotificationHandler::ClearNotifications() {
    Cancel(_registeredButNotRunNotification);
    Cancel(_routineStoppedNotification);
    CancelRunButNotSignedIn();
}

void NotificationHandler::RegisteredButNotRun() {
    if (!_notificationsOn)
        return;
    _registeredButNotRunNotification = Schedule(platform::Localization::Get(Strings::Notifications_NotificationNotRunTitle),
                                                platform::Localization::Get(Strings::Notifications_NotificationNotRunBody), 5min);
}

void NotificationHandler::CancelRegisteredButNotRun() {
    // With the switch off there is nothing to do: turning it off has already cancelled this
    // reminder.
    if (_notificationsOn)
        Cancel(_registeredButNotRunNotification);
}

// Schedules 24 reminders: four with their own texts after 2, 5, 24 and 48 hours, then twenty that
// share one text.
void NotificationHandler::RunButNotSignedIn() {
    if (!_notificationsOn)
        return;
    const std::string title = platform::Localization::Get(Strings::Notifications_NotificationNotRegisteredTitle);
    std::string ids;
    // Failed schedulings have no id and are left out. Ids 12 and 13 give "12,13,"; the reader
    // accepts the trailing comma.
    auto collect = [&ids](const Handle& handle) {
        if (handle.Id)
            ids += std::to_string(*handle.Id) + ",";
    };

    Handle* first[] = {&_runButNotSignIn1, &_runButNotSignIn2, &_runButNotSignIn3, &_runButNotSignIn4};
    for (int i = 0; i < 4; ++i) {
        *first[i] = Schedule(title, platform::Localization::Get(*RunButNotSignedInBodies[i]), RunButNotSignedInDelays[i]);
        collect(*first[i]);
    }

    const std::string body = platform::Localization::Get(Strings::SignUp_Reminder5);
    _runButNotSignIn5.clear();
    for (int index = 0; index < RunButNotSignedInSeriesLength; ++index) {
        _runButNotSignIn5.push_back(Schedule(title, body, (index + 1) * RunButNotSignedInSeriesStep));
        collect(_runButNotSignIn5.back());
    }

    // The handles die with the process; the ids let a later run cancel the series.
    platform::PlayerPrefs::SetString(Strings::RunButNotSignedIds, ids);

    for (int i = 0; i < 4; ++i)
        AppendInfo("<color=green> RunButNotSignedIn Setted " + std::to_string(i + 1) + "</color>");
}

// Cancels through the handles when this process scheduled the series. After a restart they are
// empty and the stored ids are used instead, which cover the first four reminders as well.
void NotificationHandler::CancelRunButNotSignedIn() {
    const Handle* first[] = {&_runButNotSignIn1, &_runButNotSignIn2, &_runButNotSignIn3, &_runButNotSignIn4};
    for (int i = 0; i < 4; ++i) {
        if (!first[i]->Id)
            continue;
        Cancel(*first[i]);
        AppendInfo("<color=red> RunButNotSignedIn deleted " + std::to_string(i + 1) + "</color>");
    }

    if (!_runButNotSignIn5.empty()) {
        while (!_runButNotSignIn5.empty()) {
            Cancel(_runButNotSignIn5.back());
            _runButNotSignIn5.pop_back();
        }
    } else {
        if (!platform::PlayerPrefs::HasKey(Strings::RunButNotSignedIds))
            return;
        const std::string stored = platform::PlayerPrefs::GetString(Strings::RunButNotSignedIds);
        std::string_view rest = stored;
        while (!rest.empty()) {
            // For "12,13," the pieces are 12 and 13, then rest is empty and the loop ends. Without
            // a comma find gives npos, so substr takes the whole remainder and the last line of
            // the loop empties rest.
            const auto comma = rest.find(',');
            const auto piece = rest.substr(0, comma);
            // A damaged entry is skipped rather than stopping the cancel of the others.
            if (auto id = InvariantNumber::ParseInt(piece))
                if (LocalNotificationScheduler* scheduler = _scheduler.Get()) scheduler->Cancel(*id);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
    }
    // Reached by both paths, so a later run does not cancel the same ids again.
    platform::PlayerPrefs::DeleteKey(Strings::RunButNotSignedIds);
}

void NotificationHandler::RoutineStopped() {
    if (!_notificationsOn)
        return;
    _routineStoppedNotification =
        Schedule(platform::Localization::Get(Strings::Notifications_NotificationRoutineStoppedTitle),
                 platform::Localization::Get(Strings::Notifications_NotificationRoutineStoppedBody), 5s);
}

void NotificationHandler::OnTokenReceived(const std::string& token) {
    if (_notificationData)
        _notificationData->FirebaseToken = token;
}

// A push that carries a notification is turned into a local one due a second later; the log line
// is written even when the switch is off.
void NotificationHandler::OnMessageReceived(const platform::PushMessage& message) {
    if (!message.HasNotification)
        return;
    FirebaseMessageReceived(message.Title, message.Body);
    platform::Log::Info("<color=red>Push notification OnMessageReceived</color>");
}

void NotificationHandler::FirebaseMessageReceived(const std::string& Title, const std::string& Body) {
    if (!_notificationsOn)
        return;
    _localFirebaseNotification = Schedule(Title, Body, 1s);
}

// Reports failure as an empty handle, with a log line, instead of throwing. A series therefore
// goes on after one failed item, and Cancel ignores its handle.
NotificationHandler::Handle NotificationHandler::Schedule(const std::string& title, const std::string& body,
                                                          std::chrono::seconds delay) {
    platform::LocalNotification notification;
    notification.Title = title;
    notification.Body = body;
    notification.DeliveryTime = LocalNow() + delay;
    notification.SmallIcon = SmallIconId;
    LocalNotificationScheduler* scheduler = _scheduler.Get();
    if (!scheduler) {
        platform::Log::Error("Scheduling a notification failed: no local-notification scheduler");
        return Handle{};
    }
    try {
        return Handle{scheduler->Schedule(notification)};
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Scheduling a notification failed: ") + error.what());
        return Handle{};
    }
}

void NotificationHandler::Cancel(const Handle& handle) {
    if (handle.Id)
        if (LocalNotificationScheduler* scheduler = _scheduler.Get()) scheduler->Cancel(*handle.Id);
}

// A plain, case-sensitive substring search: a marker matches anywhere in the address, not just at
// its end. An empty address matches no marker, since ReadIgnoreDomains drops empty ones.
bool NotificationHandler::IsIgnoredAccount() const {
    const std::string email = platform::PlayerPrefs::GetString(Strings::EmailLogin);
    for (const auto& marker : _ignoreDomains) {
        if (email.find(marker) != std::string::npos)
            return true;
    }
    return false;
}

// A template because send is called with two different service types; the callers pass lambdas
// taking auto&. A std::exception is logged here and does not reach the caller, but if the first
// service throws, the second is skipped.
template <typename Send>
void NotificationHandler::SendEvent(const std::string& eventName, const std::string& describe, Send&& send) {
    if (IsIgnoredAccount())
        return;
    try {
        platform::Log::Info("ANALYTICS " + eventName + describe);
        send(platform::Services::Analytics());
        send(platform::Services::PushMessaging());
    } catch (const std::exception& error) {
        platform::Log::Error(error.what());
    }
}

void NotificationHandler::LogEvent(const std::string& eventName) {
    SendEvent(eventName, "", [&](auto& analytics) { analytics.LogEvent(eventName); });
}

void NotificationHandler::LogEvent(const std::string& eventName, const std::string& parameterName, int parameterValue) {
    // The text in brackets is for the log alone; the services get the value as an int.
    SendEvent(eventName, " [" + parameterName + "=" + std::to_string(parameterValue) + "]",
              [&](auto& analytics) { analytics.LogEvent(eventName, parameterName, parameterValue); });
}

void NotificationHandler::LogEvent(const std::string& eventName, const std::string& parameterName,
                                   const std::string& parameterValue) {
    SendEvent(eventName, " [" + parameterName + "=" + parameterValue + "]",
              [&](auto& analytics) { analytics.LogEvent(eventName, parameterName, parameterValue); });
}
