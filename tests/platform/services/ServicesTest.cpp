#include "platform/services/HeadlessDeepLinks.h"
#include "platform/services/HeadlessGalleryPicker.h"
#include "platform/services/HeadlessLocalNotifications.h"
#include "platform/services/HeadlessPushMessaging.h"
#include "platform/services/HeadlessRemoteConfig.h"
#include "platform/base/MainThread.h"
#include "platform/media/PictureCodec.h"
#include "platform/services/Services.h"
#include "platform/services/SystemTimeZone.h"
#include "platform/store/TempCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ctime>
#include <thread>

using namespace platform;

namespace {

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Work queued earlier could call handlers whose captured locals are gone, so the queue is
        // emptied before the test starts.
        MainThread::Clear();
        Services::ResetToHeadless();
    }
    void TearDown() override {
        Services::ResetToHeadless();
        MainThread::Clear();
    }
};

std::vector<NotificationChannel> Channels() {
    return {{"challenges", "Challenges", "Challenge notifications"}, {"reminders", "Reminders", "Reminder notifications"}};
}

TEST_F(ServicesTest, SchedulerRefusesASecondSetUpAndKeepsTheFirst) {
    auto& scheduler = Services::LocalNotifications();
    scheduler.Initialize(Channels());
    // The second call must throw without touching the channel list, which the checks below read
    // back.
    EXPECT_THROW(scheduler.Initialize({{"other", "Other", ""}}), std::runtime_error);
    auto* headless = Services::Headless<HeadlessLocalNotifications>();
    ASSERT_EQ(headless->Channels().size(), 2u);
    EXPECT_EQ(headless->Channels().front().Id, "challenges");
}

TEST_F(ServicesTest, SchedulerAssignsIdsAndCancelsById) {
    auto& scheduler = Services::LocalNotifications();
    scheduler.Initialize(Channels());
    // A wall-clock time with no zone attached, so the expected delivery time does not depend on
    // where the test runs.
    const auto when = std::chrono::local_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{9};
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i)
        ids.push_back(scheduler.Schedule({0, "Title " + std::to_string(i), "Body", "icon_0", "", when}));
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);

    scheduler.Cancel(ids[1]);
    // Cancelling an id that was never handed out neither throws nor removes anything.
    scheduler.Cancel(9999);
    const auto left = scheduler.Scheduled();
    // Stops here on a wrong size, because the lines below index into the list. The remaining
    // entries keep the order in which they were scheduled.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].Id, ids[0]);
    EXPECT_EQ(left[1].Id, ids[2]);
    EXPECT_EQ(left[1].Title, "Title 2");
    EXPECT_EQ(left[1].ChannelId, "challenges"); // the default channel, whatever the notification
    EXPECT_EQ(left[1].DeliveryTime, when);

    auto* headless = Services::Headless<HeadlessLocalNotifications>();
    headless->FailNextSchedule("no alarms");
    EXPECT_THROW(scheduler.Schedule({}), std::runtime_error);
    // The failure is used up by one call and takes no id, so the next success gets the number
    // right after ids[2].
    EXPECT_EQ(scheduler.Schedule({}), ids[2] + 1);
}

TEST_F(ServicesTest, PermissionStaysPendingUntilTheUserAnswers) {
    auto& scheduler = Services::LocalNotifications();
    EXPECT_EQ(scheduler.PermissionStatus(), NotificationPermission::NotRequested);
    scheduler.RequestPermission();
    // The request returns without an answer. The headless service plays the user's part below.
    EXPECT_EQ(scheduler.PermissionStatus(), NotificationPermission::Pending);
    Services::Headless<HeadlessLocalNotifications>()->AnswerPermission(NotificationPermission::Denied);
    EXPECT_EQ(scheduler.PermissionStatus(), NotificationPermission::Denied);
}

TEST_F(ServicesTest, PushTokenFromAnotherThreadArrivesOnTheMainThreadAtDrain) {
    auto& push = Services::PushMessaging();
    std::string token;
    std::thread::id handlerThread;
    // The handlers capture locals by reference, so they have to run inside this test body, which
    // the drain below ensures.
    push.SetTokenReceived([&](const std::string& t) {
        token = t;
        handlerThread = std::this_thread::get_id();
    });
    std::optional<PushDependencyStatus> status;
    push.CheckDependencies([&](PushDependencyStatus s) { status = s; });

    Services::Headless<HeadlessPushMessaging>()->DeliverTokenFromThread("device-token");
    // The dependency answer is held back just like the token, even though it was requested on this
    // thread.
    EXPECT_TRUE(token.empty());
    EXPECT_FALSE(status);

    MainThread::Drain();
    EXPECT_EQ(token, "device-token");
    // The handler must run on the thread that drains, not on the one that delivered the token.
    EXPECT_EQ(handlerThread, std::this_thread::get_id());
    EXPECT_EQ(status, PushDependencyStatus::Available);
}

TEST_F(ServicesTest, AnswerForAReplacedServiceIsDropped) {
    bool called = false;
    auto& push = Services::PushMessaging();
    push.SetMessageReceived([&](const PushMessage&) { called = true; });
    Services::Headless<HeadlessPushMessaging>()->DeliverMessageFromThread({true, "T", "B", {}});
    // The reset replaces the object behind push, so that reference must not be used after this
    // line.
    Services::ResetToHeadless(); // the old service is gone before the frame drains
    MainThread::Drain();
    EXPECT_FALSE(called);
}

TEST_F(ServicesTest, RemoteConfigAnswersWithTheScriptedOutcomeOnTheMainThread) {
    // Default and Failure share an origin and both lack values; only the success flag tells them
    // apart.
    struct Case { HeadlessRemoteConfig::Outcome outcome; bool succeeded; RemoteConfigOrigin origin; bool hasValues; };
    const Case cases[] = {
        {HeadlessRemoteConfig::Outcome::Server, true, RemoteConfigOrigin::Remote, true},
        {HeadlessRemoteConfig::Outcome::Cached, true, RemoteConfigOrigin::Cached, true},
        {HeadlessRemoteConfig::Outcome::Default, true, RemoteConfigOrigin::Default, false},
        {HeadlessRemoteConfig::Outcome::Failure, false, RemoteConfigOrigin::Default, false},
    };
    for (const auto& c : cases) {
        // The test keeps its own shared pointer so it can script the service and later read back
        // the user id it received.
        auto config = std::make_shared<HeadlessRemoteConfig>();
        config->SetOutcome(c.outcome);
        config->SetValue("signup_text", "true");
        config->SetValue("test", "variant B");
        Services::SetRemoteConfig(config);

        auto& service = Services::RemoteConfig();
        bool signedIn = false;
        service.SignInAnonymously([&](bool ok) { signedIn = ok; });
        service.SetCustomUserId("build-id");
        std::optional<RemoteConfigAnswer> answer;
        service.Fetch([&](const RemoteConfigAnswer& a) { answer = a; });
        EXPECT_FALSE(answer);
        MainThread::Drain();

        // Ends the test if no answer came, since the checks below dereference it.
        ASSERT_TRUE(answer);
        EXPECT_TRUE(signedIn);
        EXPECT_TRUE(service.IsSignedIn());
        EXPECT_EQ(config->CustomUserId(), "build-id");
        EXPECT_EQ(answer->Succeeded, c.succeeded);
        EXPECT_EQ(answer->Origin, c.origin);
        // The value was set as the text "true" and is read as a bool. Without values the getters
        // fall back to false and an empty string.
        EXPECT_EQ(answer->GetBool("signup_text"), c.hasValues);
        EXPECT_EQ(answer->GetString("test"), c.hasValues ? "variant B" : "");
    }
}

TEST_F(ServicesTest, GalleryPickerLoadsTheGivenFileScaledToTheLongestSide) {
    Picture picture;
    picture.Width = 400;
    picture.Height = 300;
    // Four bytes per pixel, so the buffer holds 400 * 300 * 4 = 480000 bytes.
    picture.Pixels.assign(400 * 300 * 4, 128);
    const auto path = TempCache::Folder() / "gallery.png";
    ASSERT_TRUE(PictureCodec::WriteFile(path, PictureCodec::EncodePng(picture)));

    auto* gallery = Services::Headless<HeadlessGalleryPicker>();
    gallery->SetPickedPath(path.string());
    std::optional<std::string> picked;
    Services::GalleryPicker().PickImage("Select image", "image/*", [&](std::optional<std::string> p) { picked = p; });
    MainThread::Drain();
    ASSERT_TRUE(picked);
    EXPECT_EQ(gallery->LastMimeType(), "image/*");

    auto loaded = Services::GalleryPicker().LoadImage(*picked, 200);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width, 200);
    // The limit applies to the longer side and the shape is kept: 200 / 400 = 0.5, and 300 * 0.5 =
    // 150.
    EXPECT_EQ(loaded->Height, 150);
    // A limit above the picture's own size does not enlarge it.
    EXPECT_EQ(Services::GalleryPicker().LoadImage(*picked, 1000)->Width, 400);

    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load. The .png name alone must not make it a picture.
    std::ofstream(TempCache::Folder() / "notes.png") << "not a picture";
    EXPECT_FALSE(Services::GalleryPicker().LoadImage(TempCache::Folder() / "notes.png", 200));
}

TEST_F(ServicesTest, DeepLinksRaiseTheLinkWithItsDecodedQuery) {
    auto& links = Services::DeepLinks();
    std::vector<DeepLink> heard;
    const int id = links.Subscribe([&](const DeepLink& link) { heard.push_back(link); });
    auto* headless = Services::Headless<HeadlessDeepLinks>();
    headless->Inject("stretchcoach://open?code=ab%2Bc&user_from=7&tk=x+y&flag#top");
    EXPECT_TRUE(heard.empty());
    MainThread::Drain();
    ASSERT_EQ(heard.size(), 1u);
    // The raw query keeps its escapes and stops before the # fragment.
    EXPECT_EQ(heard[0].RawQuery, "code=ab%2Bc&user_from=7&tk=x+y&flag");
    // %2B must end up as a plus sign while a bare + becomes a space. Decoding the escapes first
    // and replacing plus signs afterwards would give "ab c".
    EXPECT_EQ(heard[0].Query.at("code"), "ab+c");
    EXPECT_EQ(heard[0].Query.at("user_from"), "7");
    EXPECT_EQ(heard[0].Query.at("tk"), "x y");
    // A name without an equals sign is kept with an empty value.
    EXPECT_EQ(heard[0].Query.at("flag"), "");

    links.Unsubscribe(id);
    headless->Inject("stretchcoach://open?tk=1");
    MainThread::Drain();
    EXPECT_EQ(heard.size(), 1u);
}

// Sets TZ for one test and puts the old value back.
class TimeZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied at once, because a later setenv may invalidate the pointer from getenv. An unset
        // variable stays nullopt, which differs from an empty one.
        if (const char* tz = std::getenv("TZ")) _saved = tz;
    }
    void TearDown() override {
        if (_saved) ::setenv("TZ", _saved->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    // tzset makes the C library read TZ again; changing the variable alone need not affect later
    // time conversions.
    static void SetTz(const char* value) {
        ::setenv("TZ", value, 1);
        ::tzset();
    }
    std::optional<std::string> _saved;
};

TEST_F(TimeZoneTest, ZoneIdComesFromTzWithTheOffsetAsFallback) {
    // A leading colon or a zoneinfo path is cut down to the zone name. POSIX strings such as XYZ-3
    // have no such name, and their sign counts westward, so -3 means three hours ahead of UTC.
    // Hours drop the minutes: 05:45 gives 5.
    struct Case { const char* tz; std::optional<std::string> id; const char* offset; int hours; };
    const Case cases[] = {
        {"Asia/Kolkata", "Asia/Kolkata", "05:30:00", 5},
        {":Asia/Kolkata", "Asia/Kolkata", "05:30:00", 5},
        {"/usr/share/zoneinfo/Asia/Kathmandu", "Asia/Kathmandu", "05:45:00", 5},
        {"UTC", "UTC", "00:00:00", 0},
        {"XYZ-3", std::nullopt, "03:00:00", 3},
        {"ABC+5", std::nullopt, "-05:00:00", -5},
    };
    // One object serves all cases, so it has to follow TZ as it changes and not hold on to the
    // first zone it saw.
    SystemTimeZone zone;
    for (const auto& c : cases) {
        SetTz(c.tz);
        EXPECT_EQ(zone.ZoneId(), c.id) << c.tz;
        EXPECT_EQ(zone.OffsetText(), c.offset) << c.tz;
        EXPECT_EQ(zone.OffsetHours(), c.hours) << c.tz;
        EXPECT_EQ(zone.ZoneIdOrOffset(), c.id.value_or(c.offset)) << c.tz;
    }
}

} // namespace
