/*
 * Drives the loading screen in game time from the logos through the reading time to the main
 * scene, and checks what it shows when the download is slow, refused, failing or cut off by a lost
 * connection. LoadingScreen builds the services and registers the scenes; a test then calls Open
 * and advances the clock to moments around an expected change. LoadingScreenWithTips adds a
 * loopback back end for the daily tip, whose answers arrive in real time, so tests that wait for
 * one poll with PumpUntil.
 */
#include "shell/screens/MainSceneFixture.h"

#include "backend/BadgesData.h"
#include "backend/MiscHandler.h"
#include "backend/RoutineData.h"
#include "loopback/Server.h"
#include "support/PumpUntil.h"

#include "platform/assets/Addressables.h"
#include "platform/services/HeadlessSessionRecording.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/startup/LoadingScene.h"
#include "shell/startup/Preloader.h"
#include "shell/model/Strings.h"

#include <algorithm>

namespace {

// The logos take 4.1 s, the first text fades in over 0.8 s, then the 6 s of reading start.
constexpr float LogosEnd = 4.1f;
// 4.1 + 0.8 + 6.0 = 10.9 s. The first text change starts 6 s after the logos and runs from 10.1 to
// 11.7 s, so the reading time ends in the middle of it.
constexpr float ReadingEnd = LogosEnd + 0.8f + 6.0f;

class LoadingScreen : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        BuildServices();
        MainScene::Register();
        LoadingScene::Register();
    }
    // Called from SetUp, not from a constructor, so a derived fixture's override takes effect and
    // can bind more services.
    virtual void BuildServices() {
        ShellServicesInstaller installer;
        ProjectContext::Build(installer);
    }

    // Opens the loading scene and runs its first frame.
    static void Open(float downloadSeconds = 0.5f) {
        // Set before the scene loads, so the value is in place when the screen starts its
        // download.
        platform::Addressables::SetDownloadSeconds(downloadSeconds);
        platform::SceneManager::LoadScene(LoadingScene::Name);
        Step();
    }
    // Looks the object up on each call and gives null once the loading scene is gone, so a test
    // must not use the result after the main scene has replaced the screen.
    static Preloader* Screen() {
        auto* object = platform::GameObject::Find(LoadingScene::ScreenObjectName);
        return object ? object->GetComponent<Preloader>() : nullptr;
    }
    static bool MainSceneUp() { return platform::SceneManager::GetSceneByName(MainScene::Name) != nullptr; }
    static int RecordedEvents(const std::string& name) {
        const auto& events = platform::Services::Headless<platform::HeadlessSessionRecording>()->Events().Events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.Name == name; }));
    }
    // A failed ASSERT returns only from this helper; the calling test goes on.
    static void TapTryAgain() {
        ASSERT_TRUE(Screen()->TryAgainButton()->Click());
        RunSeconds(0.4f);
    }
};

TEST_F(LoadingScreen, ActivatesAfterTheReadingTimeAndTheTextChangeThenShowsIntro) {
    Open();
    // The checks at 10.6, 11.1 and 12.1 s bracket two conditions: reading ends at 10.9 s, and the
    // text change that also holds activation ends at 11.7 s.
    RunSeconds(ReadingEnd - 0.3f);
    EXPECT_FALSE(Screen()->ReadingDone());
    EXPECT_FALSE(MainSceneUp()) << "the scene is loaded long before, the reading time is not over";
    RunSeconds(0.5f);
    EXPECT_TRUE(Screen()->ReadingDone());
    EXPECT_FALSE(MainSceneUp()) << "the second quote is fading in until 11.7 s";
    RunSeconds(1.0f);
    EXPECT_TRUE(MainSceneUp());
    Step();
    EXPECT_EQ(platform::SceneManager::GetSceneByName(LoadingScene::Name), nullptr);
    EXPECT_EQ(ScreenOf(ScreenName::Intro)->Named.size(), 1u);
}

TEST_F(LoadingScreen, TheBarRunsFromTheProgressWhenShownToDownloadActivationAndReading) {
    Open();
    // The bar appears when the first text has faded in, at 4.1 + 0.8 = 4.9 s, so it is still
    // hidden at 4.8 s and active at 5.0 s.
    RunSeconds(LogosEnd + 0.7f);
    EXPECT_FALSE(Screen()->ProgressBar()->gameObject()->activeSelf());
    RunSeconds(0.2f);
    auto* bar = Screen()->ProgressBar();
    ASSERT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bar->minValue(), 1.0f) << "the download was complete";
    EXPECT_FLOAT_EQ(bar->maxValue(), 1.0f + 1.0f + 6.0f);
    RunSeconds(3.0f);
    EXPECT_GT(bar->value(), 1.0f + 2.5f) << "reading counts in";
    RunSeconds(3.2f);
    // At 11.2 s the reading part is full at 6 and activation has added nothing yet, so the bar
    // stands at 7 of 8.
    EXPECT_NEAR(bar->value(), 1.0f + 6.0f, 1e-3f);
}

TEST_F(LoadingScreen, WaitsForASlowDownload) {
    Open(30.0f);
    RunSeconds(20.0f);
    EXPECT_TRUE(Screen()->ReadingDone());
    EXPECT_FALSE(MainSceneUp());
    EXPECT_FALSE(Screen()->NoConnectionShown());
    RunSeconds(12.0f);
    EXPECT_TRUE(MainSceneUp());
}

TEST_F(LoadingScreen, OfflineAfterTheDownloadHoldsActivationUntilOnlineWithoutDownloadingAgain) {
    Open();
    // The connection drops at 8 s, after the 0.5 s download but before activation, and stays down
    // past 11.7 s, when the scene would otherwise come up.
    RunSeconds(8.0f);
    SetOnline(false);
    RunSeconds(10.0f);
    EXPECT_FALSE(MainSceneUp());
    EXPECT_TRUE(Screen()->NoConnectionShown());
    SetOnline(true);
    Screen()->TryAgainButton()->Click();
    EXPECT_EQ(Screen()->DownloadsStarted(), 1);
    EXPECT_TRUE(platform::Engine::RunUntil([] { return MainSceneUp(); }, 10));
}

TEST_F(LoadingScreen, FirstLaunchOfflineWaitsForTryAgainOnline) {
    SetOnline(false);
    Open();
    RunSeconds(10.0f);
    EXPECT_TRUE(Screen()->NoConnectionShown());
    EXPECT_FALSE(Screen()->AfterLogo());
    EXPECT_EQ(Screen()->DownloadsStarted(), 0);
    // A tap while offline must leave the view up; the tap after the connection is back starts the
    // first download.
    TapTryAgain();
    EXPECT_TRUE(Screen()->NoConnectionShown()) << "still offline";
    SetOnline(true);
    TapTryAgain();
    EXPECT_FALSE(Screen()->NoConnectionShown());
    RunSeconds(0.1f);
    EXPECT_EQ(Screen()->DownloadsStarted(), 1);
    EXPECT_TRUE(platform::Engine::RunUntil([] { return MainSceneUp(); }, 60 * 15));
}

TEST_F(LoadingScreen, QuotesCycleEverySixSecondsAndHoldWhileOffline) {
    Open(5000.0f);
    RunSeconds(LogosEnd + 0.1f);
    const auto quotes = Strings::Quotes();
    EXPECT_EQ(Screen()->TextLabel()->text(), quotes[0]);
    // Change k begins 6 k seconds after the logos; its new text shows 0.8 s into it.
    for (int change = 1; change <= Strings::QuoteCount; ++change) {
        // Each check lands 0.05 s into a change. The first wait is 5.95 s because 0.1 s has
        // already passed since the logos; later ones are 5.2 s because the 0.8 s wait below
        // belongs to the same 6 s period.
        RunSeconds(change == 1 ? 5.95f : 5.2f);
        // The counter wraps: the last change, number QuoteCount, gives 0 and brings back
        // quotes[0], while quotes[change - 1] is the text being faded out.
        const int expected = change % Strings::QuoteCount;
        EXPECT_EQ(Screen()->QuoteCounter(), expected);
        EXPECT_EQ(Screen()->TextLabel()->text(), quotes[change - 1]) << "still fading out";
        RunSeconds(0.8f);
        EXPECT_EQ(Screen()->TextLabel()->text(), quotes[expected]);
    }
    SetOnline(false);
    const int held = Screen()->QuoteCounter();
    RunSeconds(12.0f);
    EXPECT_EQ(Screen()->QuoteCounter(), held);
}

TEST_F(LoadingScreen, RefusedDownloadShowsNoConnectionAfterTheLogosWithoutRetrying) {
    platform::Addressables::SetDownloadFailure(Preloader::MainSceneKey, "HTTP/1.1 403 Forbidden");
    Open();
    RunSeconds(3.0f);
    EXPECT_FALSE(Screen()->NoConnectionShown()) << "the logos play first";
    RunSeconds(LogosEnd);
    EXPECT_TRUE(Screen()->NoConnectionShown());
    // Unlike the 500 answer in the next test, a 403 is not retried, so the count stays at 1
    // through the wait.
    RunSeconds(30.0f);
    EXPECT_EQ(Screen()->DownloadsStarted(), 1);
}

TEST_F(LoadingScreen, FailedDownloadRetriesEveryTwoSecondsFiveTimesThenAsks) {
    platform::Addressables::SetDownloadFailure(Preloader::MainSceneKey, "HTTP/1.1 500 Internal Server Error");
    Open();
    RunSeconds(1.0f);
    EXPECT_EQ(Screen()->DownloadsStarted(), 1);
    RunSeconds(2.0f);
    EXPECT_EQ(Screen()->DownloadsStarted(), 2) << "one retry after 2 s";
    // By 13 s the retries, 2 s apart, are used up, and the screen asks the user instead of trying
    // again by itself.
    RunSeconds(10.0f);
    EXPECT_EQ(Screen()->DownloadsStarted(), 1 + Preloader::MaxDownloadRetries);
    EXPECT_TRUE(Screen()->NoConnectionShown());
    RunSeconds(20.0f);
    EXPECT_EQ(Screen()->DownloadsStarted(), 1 + Preloader::MaxDownloadRetries) << "no endless retries";

    platform::Addressables::SetDownloadFailure(Preloader::MainSceneKey, "");
    TapTryAgain();
    EXPECT_TRUE(platform::Engine::RunUntil([] { return MainSceneUp(); }, 60 * 5));
}

TEST_F(LoadingScreen, SlowConnectionViewEverySixtySecondsOnlineAndNoConnectionAfterAThousand) {
    // Game time adds up to 59.5 + 1 + 0.4 + 60 + 880 = 1000.9 s. The slow view is up at 60.5 s and
    // again at 120.9 s, with one event each time; the no-connection view must be up once 1000 s
    // have passed.
    Open(5000.0f);
    RunSeconds(59.5f);
    EXPECT_FALSE(Screen()->SlowConnectionShown());
    RunSeconds(1.0f);
    EXPECT_TRUE(Screen()->SlowConnectionShown());
    ASSERT_TRUE(Screen()->TryAgainSlowButton()->Click());
    RunSeconds(0.4f);
    EXPECT_FALSE(Screen()->SlowConnectionShown());
    RunSeconds(60.0f);
    EXPECT_TRUE(Screen()->SlowConnectionShown());
    EXPECT_EQ(RecordedEvents("loading long preload"), 2);
    EXPECT_FALSE(Screen()->NoConnectionShown());
    RunSeconds(1000.0f - 120.0f);
    EXPECT_TRUE(Screen()->NoConnectionShown()) << "after 1000 s, online or not";
    EXPECT_FALSE(MainSceneUp());
}

TEST_F(LoadingScreen, OfflineWhenTheDownloadEndsShowsNoConnection) {
    Open(3.0f);
    RunSeconds(1.0f);
    SetOnline(false);
    RunSeconds(3.0f);
    EXPECT_TRUE(Screen()->NoConnectionShown());
}

// The app-content connector against a loopback back end, for the launches after the first.
class LoadingScreenWithTips : public LoadingScreen {
protected:
    class Installer : public ConnectorRecordsInstaller {
    public:
        void InstallBindings(platform::DiContainer& container) override {
            ConnectorRecordsInstaller::InstallBindings(container);
            container.BindSingle<RoutineData>();
            container.BindSingle<BadgesData>();
            container.BindSingle<MiscHandler>();
        }
    };

    void SetUp() override {
        // The base set-up comes first and calls the BuildServices override below; the address and
        // the stored flag follow it so that nothing it resets can undo them. The flag makes this a
        // launch after the first, on which the screen asks for the tip.
        LoadingScreen::SetUp();
        HttpData::URL = _server.BaseUrl();
        platform::PlayerPrefs::SetInt(Strings::FirstRunSplash, 1);
    }
    void BuildServices() override {
        Installer installer;
        ProjectContext::Build(installer);
    }
    static std::string Label() { return Screen()->TextLabel()->text(); }

    loopback::Server _server;
};

TEST_F(LoadingScreenWithTips, TheDailyTipReplacesTheSayingAndStartsThePresentation) {
    _server.Route("GET", "/api/splash/get", loopback::Answer::Json(R"({"saying":"Breathe out slowly."})"));
    Open();
    const auto& sayings = Strings::SplashSayings();
    EXPECT_NE(std::find(sayings.begin(), sayings.end(), Label()), sayings.end()) << "a saying while the tip is asked";
    EXPECT_FALSE(Screen()->AfterLogo());
    // Steps one frame per poll and then tests the label, since game seconds alone could run out
    // before the real answer arrives.
    ASSERT_TRUE(testsupport::PumpUntil([] { return platform::Engine::Step(), Label() == "Breathe out slowly."; }));
    RunSeconds(LogosEnd + 0.2f);
    EXPECT_TRUE(Screen()->AfterLogo());
    EXPECT_EQ(Label(), "Breathe out slowly.");
}

TEST_F(LoadingScreenWithTips, AnUnreachableTipKeepsTheSayingAndThePresentationGoesOn) {
    _server.Route("GET", "/api/splash/get", loopback::Answer::CloseBeforeStatus());
    Open();
    const std::string saying = Label();
    ASSERT_FALSE(saying.empty());
    ASSERT_TRUE(testsupport::PumpUntil([] { return platform::Engine::Step(), Screen()->AfterLogo(); }));
    EXPECT_EQ(Label(), saying);
}

// A tip that does not come holds the presentation as long as a screen waits for an answer, no
// longer; the saying stays through the text changes.
TEST_F(LoadingScreenWithTips, ATipThatDoesNotComeHoldsThePresentationThirtySecondsAtMost) {
    _server.Route("GET", "/api/splash/get", loopback::Answer::Slow(loopback::Answer::Json(R"({"saying":"Late."})"), 120000));
    Open();
    const std::string saying = Label();
    // The wait for the tip ends at 30 s, so the logos end at 30 + 4.1 = 34.1 s; the checks fall at
    // 29.5 and 34.3 s.
    RunSeconds(29.5f);
    EXPECT_FALSE(Screen()->AfterLogo());
    RunSeconds(0.5f + LogosEnd + 0.2f);
    EXPECT_TRUE(Screen()->AfterLogo());
    EXPECT_EQ(Label(), saying);
    // Past the first text change's fade-in, before the main scene replaces the screen.
    RunSeconds(6.9f);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Label(), saying) << "after the first text change";
}

struct FailedTipCase {
    const char* name;
    loopback::Answer answer;
    bool logsOut;
    friend void PrintTo(const FailedTipCase& c, std::ostream* os) { *os << c.name; }
};

class LoadingScreenFailedTip : public LoadingScreenWithTips, public testing::WithParamInterface<FailedTipCase> {};

// A returning user's tip that fails in any way, a 401 included (the tip is sent without a token), still
// lets the presentation start: the loading never waits on the splash for good.
TEST_P(LoadingScreenFailedTip, KeepsTheSayingAndThePresentationGoesOn) {
    _server.Route("GET", "/api/splash/get", GetParam().answer);
    int logouts = 0;
    ConnectorBase::LogoutAction = [&logouts] { ++logouts; };
    Open();
    const std::string saying = Label();
    ASSERT_FALSE(saying.empty());
    ASSERT_TRUE(testsupport::PumpUntil([] { return platform::Engine::Step(), Screen()->AfterLogo(); }));
    EXPECT_EQ(Label(), saying);
    EXPECT_EQ(logouts, GetParam().logsOut ? 1 : 0) << "a 401 to a request without token signs nobody out";
}
// The lambda turns the case name into the test's suffix, so the names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Answers, LoadingScreenFailedTip,
    testing::Values(FailedTipCase{"Unauthorized", loopback::Answer::Unauthorized(), false},
                    FailedTipCase{"UnauthorizedPage", loopback::Answer::Text("<html>401</html>", "text/html", 401), false},
                    FailedTipCase{"ServerErrorPage", loopback::Answer::ServerErrorPage(), false},
                    FailedTipCase{"NotJson", loopback::Answer::MalformedJson(), false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
