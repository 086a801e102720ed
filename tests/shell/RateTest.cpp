/*
 * Drives the rating screen inside the main scene against a loopback back end, from its opening
 * through a star tap or the close button to the screen that follows. RatingScreen answers the two
 * POST routes, fixes the user id, device id and build version, and collects every GoToScreenSignal
 * in signals, so a test can compare server reports, analytics events and navigation after one tap.
 * OpenRate goes before the taps, because it waits out the pop-in and empties the recorded signals
 * and events. RunSeconds moves game time, while Settle only lets pending answers arrive.
 */
#include "platform/ui/Tween.h"
#include "ShellSceneFixture.h"

#include "platform/ui/Button.h"
#include "platform/services/HeadlessBrowser.h"
#include "platform/services/Services.h"
#include "platform/ui/Toggle.h"
#include "shell/model/DeviceIdHelper.h"
#include "shell/screens/Loading.h"
#include "shell/screens/Rate.h"
#include "shell/model/Strings.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace shellscene;
using ::testing::ElementsAre;

namespace {

const std::string ReportPath = "/api/abtest";
const std::string RateDatePath = "/api/users/set_popup_date";

class RatingScreen : public ShellSceneFixture {
protected:
    // The routes, the device id source and the screen factory are in place before OpenMainScene,
    // which loads the scene with the screens registered so far. user_id is written after it, once
    // the project container has been built. The three fixed values come back as "77", "device-9"
    // and "321" in ReportedMessages.
    void SetUp() override {
        ShellSceneFixture::SetUp();
        Server().Route("POST", ReportPath, loopback::Answer::Json("{}"));
        Server().Route("POST", RateDatePath, loopback::Answer::Json(R"({"date":"2024-05-01"})"));
        DeviceIdHelper::SetSource([] { return std::string("device-9"); });
        MainScene::RegisterScreen(ScreenName::Rate, [](platform::GameObject& view) {
            auto* rate = view.AddComponent<Rate>();
            PlatformSettings settings;
            settings.BuildVersion = 321;
            rate->SetPlatformSettings(settings);
            return rate;
        });
        OpenMainScene();
        Project().Resolve<ProfileData>()->user_id = 77;
        rate = ScreenOf<Rate>(ScreenName::Rate);
        // Subscribed after the scene has opened, so signals fired while it loads are not recorded.
        Bus().Subscribe<GoToScreenSignal>([this](const GoToScreenSignal& signal) { signals.push_back(signal); });
    }

    // Navigate itself fires a GoToScreenSignal, and opening the screen logs "rate_screen", so both
    // lists are emptied last. What they hold afterwards comes from the test's own taps.
    void OpenRate() {
        Navigate(ScreenName::Rate);
        RunSeconds(0.7f); // the panel has popped in
        signals.clear();
        _analytics->Events.clear();
    }
    // Settles first so that reports still on their way are counted. The list covers the whole test
    // and is not cut between showings, so a caller that opens the screen several times has to keep
    // a running total.
    std::vector<std::string> ReportedMessages() {
        Settle();
        std::vector<std::string> messages;
        for (const auto& request : Server().RequestsTo("POST", ReportPath)) {
            auto body = nlohmann::json::parse(request.Body);
            EXPECT_EQ(body["user_id"], "77");
            EXPECT_EQ(body["device_id"], "device-9");
            EXPECT_EQ(body["version"], "321");
            messages.push_back(body["message"]);
        }
        return messages;
    }
    int StarsOn() const {
        int on = 0;
        for (auto& star : rate->_starsTogles) on += star->isOn() ? 1 : 0;
        return on;
    }
    // Stars lit from the first, and no gap.
    bool StarsLitUpTo(int count) const {
        // With count 3, stars 0, 1 and 2 must be on and every later one off.
        for (int i = 0; i < Rate::StarCount; ++i)
            if (rate->_starsTogles[i]->isOn() != (i < count)) return false;
        return true;
    }
    platform::Button* CloseButton() const {
        return rate->gameObject()->FindChild(Rate::PanelName + "/" + Rate::CloseName)->GetComponent<platform::Button>();
    }
    bool LoadingShown() const { return rate->LoadingScreen->gameObject()->activeSelf(); }
    const std::vector<std::string>& Opened() const {
        return platform::Services::Headless<platform::HeadlessBrowser>()->OpenedUrls();
    }
    ScreenName Current() const { return Project().Resolve<ScreenData>()->CurrentScreen; }

    Rate* rate = nullptr;
    // Also false when _hand is not set, so only a true result proves that there is a hand.
    bool HandMoves() const { return rate->_hand && platform::Tween::IsTweening(rate->_hand->gameObject()); }
    std::vector<GoToScreenSignal> signals;
};

// Uses Navigate and not OpenRate, which would run past the pop-in and clear the "rate_screen"
// event checked at the end.
TEST_F(RatingScreen, OpeningClearsTheStarsPopsInThenStartsTheHand) {
    Navigate(ScreenName::Rate);
    EXPECT_EQ(StarsOn(), 0);
    EXPECT_FALSE(HandMoves());
    RunSeconds(Rate::DecisionDelay + 0.05f);
    EXPECT_TRUE(HandMoves()) << "the hand starts once the panel has popped in";
    EXPECT_THAT(_analytics->Events, ElementsAre("rate_screen"));
}

// Index counts from zero and the report is Index + 1: {2, false} reports "popup=3" and leads to
// Feedback, {3, true} reports "popup=4" and opens the store page.
struct StarCase {
    int Index;
    bool Store;
};

// The five cases share one scene and one Rate object, so reports and rateDates are running totals,
// while signals and Events start empty at each OpenRate.
TEST_F(RatingScreen, EachStarReportsLightsLogsAndDecidesAfterItsDelay) {
    const StarCase cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}};
    int reports = 0;
    int rateDates = 0;
    for (const StarCase& c : cases) {
        const int stars = c.Index + 1;
        SCOPED_TRACE(stars);
        OpenRate();
        ASSERT_EQ(StarsOn(), 0) << "every showing starts with no star";
        ASSERT_TRUE(rate->_starsTogles[c.Index]->Press());
        EXPECT_TRUE(StarsLitUpTo(stars));
        EXPECT_THAT(_analytics->Events, ElementsAre("clicked_rate_stars:stars=" + std::to_string(stars)));
        ++reports;
        auto messages = ReportedMessages();
        ASSERT_EQ(static_cast<int>(messages.size()), reports);
        EXPECT_EQ(messages.back(), "popup=" + std::to_string(stars));

        // Stops just short of the delay; the next 0.1 s crosses it, which pins the decision to a
        // narrow window around DecisionDelay.
        RunSeconds(Rate::DecisionDelay - 0.05f);
        EXPECT_TRUE(signals.empty()) << "nothing before the delay";
        EXPECT_FALSE(LoadingShown());
        RunSeconds(0.1f);
        // Lets the rate date request be answered without using up any of StoreDelay, so the
        // loading screen can still be seen below.
        Settle();
        if (!c.Store) {
            ASSERT_EQ(signals.size(), 1u);
            EXPECT_EQ(signals[0].ScreenName, ScreenName::Feedback);
            EXPECT_EQ(signals[0].PreviousScreenName, ScreenName::Rate);
            EXPECT_EQ(Requests("POST", RateDatePath), rateDates);
            continue;
        }
        ++rateDates;
        EXPECT_TRUE(signals.empty());
        EXPECT_TRUE(LoadingShown());
        EXPECT_EQ(Requests("POST", RateDatePath), rateDates);
        ASSERT_FALSE(Opened().empty());
        EXPECT_EQ(Opened().back(), Strings::StorePageAddress());
        RunSeconds(Rate::StoreDelay);
        EXPECT_FALSE(LoadingShown());
        ASSERT_EQ(signals.size(), 1u);
        EXPECT_EQ(signals[0].ScreenName, ScreenName::Home);
        EXPECT_EQ(signals[0].PreviousScreenName, ScreenName::Rate);
        EXPECT_FALSE(rate->TimeoutStarted) << "the store path runs no watchdog";
    }
    // The date is the one in the loopback answer, so this shows that the answer was stored. Two
    // addresses were opened, one each for four and five stars.
    EXPECT_EQ(Project().Resolve<RoutineData>()->RateDate, "2024-05-01");
    EXPECT_EQ(static_cast<int>(Opened().size()), 2);
}

// The first tap, on the third star, is the answer. The taps on the fifth and first star and the
// click on close must then change nothing. The wait spans both delays, so a second decision, even
// one by the store path, would show up as an extra signal or an opened address.
TEST_F(RatingScreen, OneStarTapPerShowingMakesOneReportAndOneDecision) {
    OpenRate();
    ASSERT_TRUE(rate->_starsTogles[2]->Press());
    RunSeconds(0.1f);
    rate->_starsTogles[4]->Press();
    rate->_starsTogles[0]->Press();
    EXPECT_TRUE(StarsLitUpTo(3)) << "the stars keep the answer given";
    CloseButton()->Click();
    RunSeconds(Rate::DecisionDelay + Rate::StoreDelay + 0.1f);
    EXPECT_THAT(ReportedMessages(), ElementsAre("popup=3"));
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0].ScreenName, ScreenName::Feedback);
    EXPECT_TRUE(Opened().empty());
    EXPECT_THAT(_analytics->Events, ElementsAre("clicked_rate_stars:stars=3"));
}

// Closing acts at once: event and signal are checked before any game time runs. It is reported as
// "popup=0", and the star tapped afterwards must add no second report.
TEST_F(RatingScreen, ClosingReportsNoStarsAndGoesHome) {
    OpenRate();
    ASSERT_TRUE(CloseButton()->Click());
    EXPECT_THAT(_analytics->Events, ElementsAre("x_clicked_rate_screen"));
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0].ScreenName, ScreenName::Home);
    EXPECT_EQ(signals[0].PreviousScreenName, ScreenName::Rate);
    rate->_starsTogles[4]->Press();
    RunSeconds(1.0f);
    EXPECT_THAT(ReportedMessages(), ElementsAre("popup=0"));
    EXPECT_EQ(Current(), ScreenName::Home);
}

} // namespace
