/*
 * Covers the notification service from set-up to shutdown: reminder scheduling, cancelling within
 * a run and after a restart, the on/off switch, push callbacks and analytics events. The fixture
 * joins a handler to headless services, a recording back end and a fixed clock, so that ids and
 * delivery times can be compared exactly. Push results and messages wait in the main-thread queue
 * until a test drains it. Stored preferences carry reminder ids and the switch from one handler to
 * the next.
 */
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "home/model/HomeState.h"
#include "platform/services/HeadlessAnalytics.h"
#include "platform/services/HeadlessLocalNotifications.h"
#include "platform/services/HeadlessPushMessaging.h"
#include "platform/base/Clock.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/locale/Localization.h"
#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/services/Services.h"
#include "shell/services/LocalNotificationScheduler.h"
#include "shell/services/NotificationHandler.h"
#include "support/ProcessState.h"
#include "support/TempDataDir.h"

using namespace std::chrono_literals;
using platform::HeadlessAnalytics;
using platform::HeadlessLocalNotifications;
using platform::HeadlessPushMessaging;
using platform::LocalNotification;
using platform::MainThread;
using platform::PlayerPrefs;
using platform::Services;

namespace {

// Keeps each switch value in order and counts the list requests, so a test can tell a repeated
// call from a single one.
class RecordingBackend : public INotificationBackend {
public:
    void EnableNotifications(bool enable) override { enabled.push_back(enable); }
    void GetNotificationsList() override { ++listRequests; }

    std::vector<bool> enabled;
    int listRequests = 0;
};

// The fixture's wall clock: 2030-03-10 08:15:42.750 UTC in a zone two hours ahead.
const auto FixedUtc = std::chrono::sys_days{std::chrono::year{2030} / 3 / 10} + 8h + 15min + 42s + 750ms;
// Its local time, fractions dropped.
const std::chrono::local_seconds LocalNow{std::chrono::sys_days{std::chrono::year{2030} / 3 / 10}.time_since_epoch() +
                                          10h + 15min + 42s};

// Keeps the order of the input, so comparing the result with CancelledIds checks the order of
// cancelling as well, unless the test sorts first.
std::vector<int> IdsOf(const std::vector<LocalNotification>& notifications) {
    std::vector<int> ids;
    for (const auto& n : notifications)
        ids.push_back(n.Id);
    return ids;
}

class NotificationHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        FixClock();
        // The scheduler component the container hands over.
        auto* scheduler = platform::GameObject::Create("LocalNotificationScheduler")->AddComponent<LocalNotificationScheduler>();
        // shared_from_this gives a pointer to a base type. The cast shares its ownership, so the
        // container and the game object refer to the same component.
        _services.BindInstance(std::static_pointer_cast<LocalNotificationScheduler>(scheduler->shared_from_this()));
        // Comes last, because Construct takes the scheduler from the container filled just above.
        _handler = MakeHandler();
    }
    void TearDown() override {
        // The handler goes before the process state is reset, so it never outlives the services it
        // works with.
        _handler.reset();
        ResetProcessState();
    }

    // A UTC time of 08:15:42.750 with an offset of two hours gives 10:15:42 local time once the
    // fraction is dropped, which is the base of the expected delivery times.
    static void FixClock() {
        platform::Clock::SetFixed(FixedUtc);
        platform::Clock::SetUtcOffset(2h);
    }

    // Each handler shares the fixture's record and back end, so both keep their contents across a
    // restart. Construct must follow the constructor, as it supplies the scheduler; without it no
    // reminder can be scheduled.
    std::unique_ptr<NotificationHandler> MakeHandler() {
        auto handler = std::make_unique<NotificationHandler>(_record, nullptr, _backend);
        handler->Construct(_services);
        return handler;
    }
    // Looked up anew on each call, because Restart puts another notification service in place. A
    // reference kept from before the restart would not show what the new handler does.
    static HeadlessLocalNotifications& Scheduler() { return *Services::Headless<HeadlessLocalNotifications>(); }
    static HeadlessPushMessaging& Push() { return *Services::Headless<HeadlessPushMessaging>(); }
    static HeadlessAnalytics& Analytics() { return *Services::Headless<HeadlessAnalytics>(); }

    // A restart of the app: the stores reopen, the device keeps its scheduled notifications but
    // offers a fresh scheduler, and a new service starts.
    void Restart() {
        // The old handler is destroyed first and its waiting callbacks are cleared, so nothing
        // from the earlier run reaches the new one. The new handler is made last, over the
        // reopened stores and the fresh scheduler, whose lists of scheduled and cancelled ids
        // start empty.
        _handler.reset();
        MainThread::Clear();
        _dir.Reopen();
        Services::SetLocalNotifications(std::make_shared<HeadlessLocalNotifications>());
        HomeState::Reset();
        _handler = MakeHandler();
    }

    TempDataDir _dir;
    platform::DiContainer _services;
    std::shared_ptr<NotificationData> _record = std::make_shared<NotificationData>();
    std::shared_ptr<RecordingBackend> _backend = std::make_shared<RecordingBackend>();
    std::unique_ptr<NotificationHandler> _handler;
};

TEST_F(NotificationHandlerTest, SetUpRegistersBothChannelsTurnsTheSwitchOnAndAsksForTheTexts) {
    // With no stored preference the switch is off until Initialize turns it on and stores 1. A
    // stored 0 is respected instead, as a later test shows.
    EXPECT_FALSE(_handler->NotificationsOn());
    _handler->Initialize();

    const auto& channels = Scheduler().Channels();
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0].Id, "challenges");
    EXPECT_EQ(channels[1].Id, "reminders");
    EXPECT_TRUE(_handler->NotificationsOn());
    EXPECT_EQ(PlayerPrefs::GetInt("NotificationsOn"), 1);
    EXPECT_EQ(_backend->listRequests, 1);
}

TEST_F(NotificationHandlerTest, SignedOutFirstRunSchedulesTwentyFourRemindersAndStoresTheirIds) {
    _handler->Initialize();
    _handler->RunButNotSignedIn();

    const auto scheduled = Scheduler().Scheduled();
    ASSERT_EQ(scheduled.size(), 24u);
    // Four early reminders and twenty at five-day steps make 24. The last is due after 5 * 20 =
    // 100 days.
    std::vector<std::chrono::seconds> delays = {2h, 5h, 24h, 48h};
    for (int i = 1; i <= 20; ++i)
        delays.push_back(std::chrono::days(5 * i));
    const std::string title = platform::Localization::Get("Notifications/NotificationNotRegisteredTitle");
    std::string expectedIds;
    for (size_t i = 0; i < scheduled.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "reminder " << i + 1);
        const auto& n = scheduled[i];
        EXPECT_EQ(n.DeliveryTime, LocalNow + delays[i]);
        EXPECT_EQ(n.Title, title);
        // The first four reminders have texts of their own and the rest share the fifth. Index 0
        // uses "SignUp/Reminder1", index 3 uses "SignUp/Reminder4", and indexes 4 to 23 use
        // "SignUp/Reminder5".
        const std::string bodyKey = "SignUp/Reminder" + std::to_string(i < 4 ? i + 1 : 5);
        EXPECT_EQ(n.Body, platform::Localization::Get(bodyKey));
        // A lookup that merely handed back its key would pass the comparison above, so this makes
        // sure that a real text exists.
        EXPECT_NE(n.Body, bodyKey);
        EXPECT_EQ(n.SmallIcon, "icon_0");
        EXPECT_EQ(n.ChannelId, "challenges");
        // A comma follows every id, including the last, so ids 1 and 2 would be stored as "1,2,".
        // The cancelling code reads this same form.
        expectedIds += std::to_string(n.Id) + ",";
    }
    EXPECT_EQ(PlayerPrefs::GetString("RunButNotSignedIds"), expectedIds);
    // Only the four early reminders leave a line here; the twenty later ones add nothing.
    EXPECT_EQ(HomeState::NotifiicationsInfo,
              "\n<color=green> RunButNotSignedIn Setted 1</color>\n<color=green> RunButNotSignedIn Setted 2</color>"
              "\n<color=green> RunButNotSignedIn Setted 3</color>\n<color=green> RunButNotSignedIn Setted 4</color>");
}

TEST_F(NotificationHandlerTest, SigningInInTheSameRunCancelsTheWholeSeries) {
    _handler->Initialize();
    _handler->RunButNotSignedIn();
    const auto ids = IdsOf(Scheduler().Scheduled());
    // Clears the lines written by scheduling, so that only the lines from cancelling are compared
    // below.
    HomeState::NotifiicationsInfo.clear();

    _handler->CancelRunButNotSignedIn();

    EXPECT_TRUE(Scheduler().Scheduled().empty());
    auto cancelled = Scheduler().CancelledIds();
    // Sorted because the order of cancelling within the same run is not part of this check. The
    // scheduled ids are expected in ascending order already.
    std::sort(cancelled.begin(), cancelled.end());
    EXPECT_EQ(cancelled, ids);
    EXPECT_FALSE(PlayerPrefs::HasKey("RunButNotSignedIds"));
    EXPECT_EQ(HomeState::NotifiicationsInfo,
              "\n<color=red> RunButNotSignedIn deleted 1</color>\n<color=red> RunButNotSignedIn deleted 2</color>"
              "\n<color=red> RunButNotSignedIn deleted 3</color>\n<color=red> RunButNotSignedIn deleted 4</color>");
}

TEST_F(NotificationHandlerTest, SigningInInALaterRunCancelsTheSeriesByItsStoredIds) {
    _handler->Initialize();
    _handler->RunButNotSignedIn();
    const auto ids = IdsOf(Scheduler().Scheduled());

    Restart();
    _handler->Initialize();
    _handler->CancelRunButNotSignedIn();

    // After a restart the ids come from the stored string, so they are cancelled in the order in
    // which they were scheduled and need no sorting.
    EXPECT_EQ(Scheduler().CancelledIds(), ids);
    EXPECT_FALSE(PlayerPrefs::HasKey("RunButNotSignedIds"));
    EXPECT_EQ(HomeState::NotifiicationsInfo, ""); // no handles survive a restart

    // The stored key is gone after the first call, so the second finds no ids and the list of
    // cancelled ones does not grow.
    _handler->CancelRunButNotSignedIn(); // nothing left to cancel
    EXPECT_EQ(Scheduler().CancelledIds().size(), ids.size());
}

TEST_F(NotificationHandlerTest, ADamagedStoredIdIsSkippedAndTheOthersAreCancelled) {
    // Splitting at the commas gives 7, x, an empty part and 12, and then an empty end. Only the
    // two numbers lead to a cancel, and the key is removed despite the damaged parts.
    PlayerPrefs::SetString("RunButNotSignedIds", "7,x,,12,");
    _handler->CancelRunButNotSignedIn();
    EXPECT_EQ(Scheduler().CancelledIds(), (std::vector<int>{7, 12}));
    EXPECT_FALSE(PlayerPrefs::HasKey("RunButNotSignedIds"));
}

TEST_F(NotificationHandlerTest, StoredSwitchOffClearsAnEarlierSeriesAndSchedulesNothing) {
    _handler->Initialize();
    _handler->RunButNotSignedIn();
    const auto ids = IdsOf(Scheduler().Scheduled());
    // Written straight to the store, so the running handler is not told. The new handler reads the
    // 0 in Initialize and cancels the old series by its stored ids.
    PlayerPrefs::SetInt("NotificationsOn", 0);

    Restart();
    _handler->Initialize();
    EXPECT_FALSE(_handler->NotificationsOn());
    EXPECT_EQ(Scheduler().CancelledIds(), ids);

    // Each way of scheduling is tried with the switch off, the arrival of a push message included.
    // None may add a notification, and the first must not store any ids.
    _handler->RunButNotSignedIn();
    _handler->RegisteredButNotRun();
    _handler->RoutineStopped();
    _handler->FirebaseMessageReceived("Title", "Body");
    EXPECT_TRUE(Scheduler().Scheduled().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("RunButNotSignedIds"));
    EXPECT_EQ(PlayerPrefs::GetInt("NotificationsOn"), 0);
}

TEST_F(NotificationHandlerTest, TurningTheSwitchOffClearsPendingRemindersAndTellsTheBackEnd) {
    _handler->Initialize();
    _handler->RegisteredButNotRun();
    _handler->RoutineStopped();
    _handler->RunButNotSignedIn();
    // One reminder each from RegisteredButNotRun and RoutineStopped, plus the series of 24.
    ASSERT_EQ(Scheduler().Scheduled().size(), 26u);

    _handler->EnableNotifications(false);

    EXPECT_TRUE(Scheduler().Scheduled().empty());
    EXPECT_FALSE(_handler->NotificationsOn());
    EXPECT_EQ(_backend->enabled, std::vector<bool>{false});
    EXPECT_EQ(PlayerPrefs::GetInt("NotificationsOn"), 1); // the screens write the preference

    _handler->EnableNotifications(true);
    EXPECT_TRUE(_handler->NotificationsOn());
    EXPECT_EQ(_backend->enabled, (std::vector<bool>{false, true}));
}

TEST_F(NotificationHandlerTest, RegisteredButNotRunIsDueInFiveMinutesAndCancelledByItsLastHandle) {
    _handler->Initialize();
    _handler->RegisteredButNotRun();
    auto scheduled = Scheduler().Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].DeliveryTime, LocalNow + 5min);
    EXPECT_EQ(scheduled[0].Title, platform::Localization::Get("Notifications/NotificationNotRunTitle"));
    EXPECT_EQ(scheduled[0].Body, platform::Localization::Get("Notifications/NotificationNotRunBody"));

    _handler->RegisteredButNotRun(); // the newer one replaces the remembered handle
    // The last scheduled entry is the second reminder. Only its id may show up among the cancelled
    // ones, since the handler remembers one handle and the second call has overwritten the first.
    const int newer = Scheduler().Scheduled().back().Id;
    _handler->CancelRegisteredButNotRun();
    _handler->CancelRegisteredButNotRun(); // the handle stays: the same id is asked again
    EXPECT_EQ(Scheduler().CancelledIds(), (std::vector<int>{newer, newer}));
}

TEST_F(NotificationHandlerTest, ASchedulerFailureLosesOneReminderOnly) {
    platform::LogCapture log;
    _handler->Initialize();
    // The failure applies to one schedule call only. Of the 24 reminders 23 remain, and the stored
    // string must list just those, so that a later cancel does not ask for an id that was never
    // given out.
    Scheduler().FailNextSchedule("scheduler busy");
    EXPECT_NO_THROW(_handler->RunButNotSignedIn());

    const auto scheduled = Scheduler().Scheduled();
    ASSERT_EQ(scheduled.size(), 23u);
    std::string expectedIds;
    for (const auto& n : scheduled)
        expectedIds += std::to_string(n.Id) + ",";
    EXPECT_EQ(PlayerPrefs::GetString("RunButNotSignedIds"), expectedIds);
    EXPECT_TRUE(log.Contains("scheduler busy"));
}

TEST_F(NotificationHandlerTest, ASecondSetUpFailsWhileThePushServiceIsNotReady) {
    Push().SetDependencyStatus(platform::PushDependencyStatus::Unavailable);
    _handler->Initialize();
    // The result of the dependency check arrives through the main-thread queue, so the flag says
    // nothing about it until the queue is drained.
    MainThread::Drain();
    EXPECT_FALSE(_handler->FirebaseInitialized);

    // If the second set-up got as far as reading the preference, this 0 would turn the switch off.
    // It throws after starting its dependency check, so the count of checks reaches 2 while the
    // switch and the single list request stay as they were.
    PlayerPrefs::SetInt("NotificationsOn", 0);
    EXPECT_THROW(_handler->Initialize(), std::runtime_error);
    EXPECT_TRUE(_handler->NotificationsOn()); // the failed set-up changed nothing more
    EXPECT_EQ(_backend->listRequests, 1);
    EXPECT_EQ(Push().DependencyChecks(), 2);

    // Local reminders still work without push.
    _handler->RoutineStopped();
    EXPECT_EQ(Scheduler().Scheduled().size(), 1u);
}

TEST_F(NotificationHandlerTest, PushTokenAndForegroundMessagesArriveOnTheMainThread) {
    _handler->Initialize();
    // The push service is not ready when Initialize returns. Its readiness is set by a callback
    // that waits for the drain below.
    EXPECT_FALSE(_handler->FirebaseInitialized);
    MainThread::Drain();
    ASSERT_TRUE(_handler->FirebaseInitialized);
    EXPECT_TRUE(Push().AnalyticsCollectionEnabled());

    Push().DeliverTokenFromThread("device-token");
    // The token is delivered from another thread, and the record may change only when the main
    // thread drains its queue.
    EXPECT_EQ(_record->FirebaseToken, "");
    MainThread::Drain();
    EXPECT_EQ(_record->FirebaseToken, "device-token");

    Push().DeliverMessageFromThread({true, "Your friend stretched", "Catch up today", {}});
    // This message has only data, with no title or text, so it must not become a notification.
    // Just one is expected after the drain.
    Push().DeliverMessageFromThread({false, "", "", {{"kind", "silent"}}});
    EXPECT_TRUE(Scheduler().Scheduled().empty());
    MainThread::Drain();

    const auto scheduled = Scheduler().Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].Title, "Your friend stretched");
    EXPECT_EQ(scheduled[0].Body, "Catch up today");
    EXPECT_EQ(scheduled[0].ChannelId, "challenges");
    EXPECT_EQ(scheduled[0].SmallIcon, "icon_0");
    // A message that arrives while the app is in front is shown as a local notification, due one
    // second later.
    EXPECT_EQ(scheduled[0].DeliveryTime, LocalNow + 1s);

    _handler->SetNotificationsOn(false);
    Push().DeliverMessageFromThread({true, "Again", "Not shown", {}});
    MainThread::Drain();
    // The count stays at 1, so the message that came with the switch off was dropped, not put off.
    EXPECT_EQ(Scheduler().Scheduled().size(), 1u);
}

TEST_F(NotificationHandlerTest, TwoPendingPushChecksDeliverEachMessageOnce) {
    _handler->Initialize();
    // Neither check has been answered yet, so both answers arrive in the drain below. If each of
    // them hooked up the message callback, the one message further down would be scheduled twice.
    EXPECT_THROW(_handler->Initialize(), std::runtime_error); // the check had started already
    EXPECT_EQ(Push().DependencyChecks(), 2);
    MainThread::Drain();
    ASSERT_TRUE(_handler->FirebaseInitialized);

    _handler->Initialize(); // once ready, a further set-up does nothing
    EXPECT_EQ(Push().DependencyChecks(), 2);

    Push().DeliverMessageFromThread({true, "Hi", "There", {}});
    MainThread::Drain();
    EXPECT_EQ(Scheduler().Scheduled().size(), 1u);
}

TEST_F(NotificationHandlerTest, ACallbackForAServiceThatIsGoneIsDropped) {
    _handler->Initialize();
    MainThread::Drain();
    // The token's callback is already waiting when the handler is destroyed. Draining then must
    // not reach into the dead handler, and the record, which the fixture keeps alive, shows that
    // nothing was written.
    Push().DeliverTokenFromThread("late-token");
    _handler.reset();
    EXPECT_NO_THROW(MainThread::Drain());
    EXPECT_EQ(_record->FirebaseToken, "");
}

TEST_F(NotificationHandlerTest, TestAccountsSendNoAnalyticsAndEveryoneElseSendsToBothServices) {
    // A domain marker counts only after the @, so the same text in front of it still sends. The
    // other marker is a "+stretchtest" tag in the part before the @.
    struct Case {
        const char* email; // nullptr: signed out
        bool sends;
    } cases[] = {
        {nullptr, true},
        {"someone@mail.test", true},
        {"coach@stretchcoach.invalid", false},
        {"lead@motion-partner.invalid", false},
        {"me+stretchtest@mail.test", false},
        {"COACH@STRETCHCOACH.INVALID", true}, // the markers are matched case-sensitively
        {"stretchcoach.invalid@mail.test", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email ? c.email : "signed out");
        if (c.email)
            PlayerPrefs::SetString("email_id", c.email);
        else
            PlayerPrefs::DeleteKey("email_id");
        // Both lists start empty for each row, so the counts below belong to this address alone.
        Analytics().Events().Clear();
        Push().Events().Clear();

        _handler->LogEvent("home_screen");
        _handler->LogEvent("routine_progress", "minutes", 12);
        _handler->LogEvent("next_button_click", "screen", "goal");

        // One call to each form of LogEvent makes 3 events, expected in both services or in
        // neither.
        const size_t expected = c.sends ? 3 : 0;
        EXPECT_EQ(Analytics().Events().Events().size(), expected);
        EXPECT_EQ(Push().Events().Events().size(), expected);
    }
}

TEST_F(NotificationHandlerTest, EachEventFormIsLoggedAndSentWithItsParameter) {
    platform::LogCapture log;
    _handler->LogEvent("home_screen");
    _handler->LogEvent("routine_progress", "minutes", 12);
    _handler->LogEvent("check_repeat_once", "checked", "true");

    // An event without a parameter is recorded with an empty name and an empty value. Whole
    // numbers stay numbers, while "true" is sent as text.
    const std::vector<platform::AnalyticsEvent> expected = {
        {"home_screen", "", {}},
        {"routine_progress", "minutes", 12},
        {"check_repeat_once", "checked", std::string("true")},
    };
    EXPECT_EQ(Analytics().Events().Events(), expected);
    EXPECT_EQ(Push().Events().Events(), expected);
    EXPECT_TRUE(log.Contains("ANALYTICS home_screen"));
    EXPECT_TRUE(log.Contains("ANALYTICS routine_progress [minutes=12]"));
    EXPECT_TRUE(log.Contains("ANALYTICS check_repeat_once [checked=true]"));
}

TEST_F(NotificationHandlerTest, AnAnalyticsFailureIsLoggedAndTheEventDropped) {
    platform::LogCapture log;
    Analytics().Events().FailWith("analytics offline");
    EXPECT_NO_THROW(_handler->LogEvent("routine_progress", "minutes", 3));
    // Analytics is asked first, and its failure ends the sending, so push gets nothing either.
    // After the failure is lifted, push holds only the later event, which shows that the dropped
    // one is not sent again.
    EXPECT_TRUE(Push().Events().Events().empty());
    EXPECT_TRUE(log.Contains("analytics offline"));

    Analytics().Events().FailWith(std::nullopt);
    _handler->LogEvent("home_screen");
    EXPECT_EQ(Push().Events().Events().size(), 1u);
}

} // namespace

namespace {

// Without the host's scheduler nothing can be scheduled: the set-up and each reminder say so in the
// log, and the switch and the back end's texts still work.
TEST(NotificationHandlerWithoutScheduler, LogsEveryReminderAsNotScheduled) {
    ResetProcessState();
    TempDataDir dir;
    auto backend = std::make_shared<RecordingBackend>();
    // Construct is not called, so this handler has no scheduler. The capture starts before
    // Initialize so that it sees the set-up's error too.
    NotificationHandler handler(std::make_shared<NotificationData>(), nullptr, backend);
    platform::LogCapture log;
    handler.Initialize();
    handler.RoutineStopped();
    EXPECT_TRUE(handler.NotificationsOn());
    EXPECT_EQ(backend->listRequests, 1);
    EXPECT_TRUE(Services::Headless<HeadlessLocalNotifications>()->Scheduled().empty());
    // One error comes from Initialize and one from RoutineStopped.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2);
    // This test has no fixture to tidy up after it, so it resets the shared state itself for the
    // tests that follow.
    ResetProcessState();
}

} // namespace
