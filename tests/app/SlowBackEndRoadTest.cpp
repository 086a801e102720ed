#include "app/RoadFixture.h"

#include "loopback/Answer.h"
#include "loopback/RecordedRequest.h"
#include "loopback/Server.h"
#include "platform/base/Content.h"
#include "shell/model/Strings.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

// A back end that is slow or does not answer: the user sees that the app waits, is not flooded
// with requests, and can try again where the app offers it.
class SlowBackEndRoad : public RoadFixture {
protected:
    void TearDown() override {
        Release();
        RoadFixture::TearDown();
    }
    // The fixed answer the demo gives to a route ("POST /api/guest_login").
    static loopback::Answer Fixed(const std::string& route) {
        const auto routes = nlohmann::json::parse(*platform::Content::ReadText("demo/routes.json"));
        return loopback::Answer::Json(
            *platform::Content::ReadText("demo/answers/" + routes.at(route).at("file").get<std::string>()));
    }
    // The route answers only once Release() is called: until then its requests hang.
    void Hold(const std::string& method, const std::string& path, loopback::Answer answer) {
        app().DemoServer()->Route(method, path, [released = _released, answer](const loopback::RecordedRequest&) {
            const auto bound = std::chrono::steady_clock::now() + std::chrono::minutes(2);
            while (!*released && std::chrono::steady_clock::now() < bound)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return answer;
        });
    }
    void Release() { *_released = true; }
    std::size_t Sent(const std::string& method, const std::string& path) {
        return app().DemoServer()->RequestsTo(method, path).size();
    }

private:
    std::shared_ptr<std::atomic<bool>> _released = std::make_shared<std::atomic<bool>>(false);
};

// While the guest sign-up waits for its answer the screen shows its loading and none of its ways
// in can be tapped; its answer lands on the onboarding pages, and one sign-up went out.
TEST_F(SlowBackEndRoad, AGuestSignUpOnItsWayShowsTheLoadingAndTakesNoSecondTap) {
    StartApp();
    Hold("POST", "/api/guest_login", Fixed("POST /api/guest_login"));
    ASSERT_TRUE(Runs("expect Intro 15"));
    ASSERT_TRUE(Runs("expect Signup 30"));
    TakeOutput();
    ASSERT_TRUE(Runs("tap Signup/Guest"));
    ASSERT_TRUE(Runs("wait 5"));
    const std::string waiting = TakeOutput();
    EXPECT_TRUE(Holds(waiting, "<Loading: "));
    EXPECT_TRUE(Holds(waiting, "[Guest] \"Continue as a guest\" (can't tap)"));
    for (const char* choice : {"tap Signup/Guest", "tap Signup/Mail", "tap Signup/Facebook"})
        EXPECT_FALSE(Run(choice).Ok) << choice;
    EXPECT_EQ(Sent("POST", "/api/guest_login"), 1u);
    Release();
    ASSERT_TRUE(Runs("expect LanguageSelection 30"));
    EXPECT_EQ(Sent("POST", "/api/guest_login"), 1u);
}

// A sign-up that outlives the screen's 30 s watchdog: the message says the connection is slow and
// the choices come back, but a tap on Guest waits for the sign-up already on its way instead of
// making a second account; that one answer lands.
TEST_F(SlowBackEndRoad, AGuestSignUpPastTheWatchdogIsNotSentTwice) {
    StartApp();
    Hold("POST", "/api/guest_login", Fixed("POST /api/guest_login"));
    ASSERT_TRUE(Runs("expect Intro 15"));
    ASSERT_TRUE(Runs("expect Signup 30"));
    ASSERT_TRUE(Runs("tap Signup/Guest"));
    ASSERT_TRUE(Runs("expect ErrorPopup/TryAgain 40"));
    ASSERT_TRUE(Runs("wait 1"));
    EXPECT_TRUE(Holds(TakeOutput(), "\"Slow internet connection\""));
    ASSERT_TRUE(Runs("tap ErrorPopup/TryAgain"));
    ASSERT_TRUE(Runs("expect Signup/Guest 5"));
    ASSERT_TRUE(Runs("tap Signup/Guest"));
    ASSERT_TRUE(Runs("wait 5"));
    EXPECT_TRUE(Holds(TakeOutput(), "<Loading: "));
    EXPECT_EQ(Sent("POST", "/api/guest_login"), 1u);
    Release();
    ASSERT_TRUE(Runs("expect LanguageSelection 30"));
    EXPECT_EQ(Sent("POST", "/api/guest_login"), 1u);
}

// The routine request from Home hangs: the player's watchdog leaves for Home with the slow
// connection message, and its TRY AGAIN asks for the routine again and enters the player.
TEST_F(SlowBackEndRoad, TryAgainAfterAHangingRoutineRequestEntersThePlayerAgain) {
    StartApp();
    NewGuestThroughTheFirstRoutineToHome();
    Hold("POST", "/api/routines/get_new", Fixed("POST /api/routines/get_new"));
    HomeMinutesAndStart();
    SurpriseToThePlayer();
    ASSERT_TRUE(Runs("expect ErrorPopup/TryAgain 40"));
    ASSERT_TRUE(Runs("expect Home 5"));
    EXPECT_TRUE(Holds(TakeOutput(), "\"Slow internet connection\""));
    // The back end answers again; the first request still hangs.
    app().DemoServer()->Route("POST", "/api/routines/get_new", Fixed("POST /api/routines/get_new"));
    ASSERT_TRUE(Runs("tap ErrorPopup/TryAgain"));
    ASSERT_TRUE(Runs("expect Routine/Start 30"));
    EXPECT_EQ(Sent("POST", "/api/routines/get_new"), 2u);
}

// A returning user whose daily tip does not come: the splash waits for it no longer than a
// screen waits for an answer, goes on with its saying, and drops the tip when it comes later.
TEST_F(SlowBackEndRoad, ADailyTipThatDoesNotComeHoldsTheSplashNoLongerThanTheWatchdog) {
    StartApp();
    ASSERT_TRUE(Runs("expect Intro 15"));
    ASSERT_TRUE(Runs("expect Signup 30"));
    SignUpAsAGuestToTheFirstRoutine();
    Restart();
    Hold("GET", "/api/splash/get", loopback::Answer::Json(R"({"saying":"A tip that came too late."})"));
    TakeOutput();
    ASSERT_TRUE(Runs("wait 35"));
    const std::string splash = TakeOutput();
    bool saying = false;
    for (const auto& shown : Strings::SplashSayings()) saying = saying || splash.find("\"" + shown + "\"") != std::string::npos;
    EXPECT_TRUE(saying) << "the splash goes on with its saying:\n" << splash;
    EXPECT_EQ(Sent("GET", "/api/splash/get"), 1u) << "one tip request on its way at a time";
    // The held tip comes now; later requests are answered at once.
    app().DemoServer()->Route("GET", "/api/splash/get", Fixed("GET /api/splash/get"));
    Release();
    ASSERT_TRUE(Runs("expect Home 30"));
    EXPECT_EQ(Output().find("A tip that came too late."), std::string::npos);
}

} // namespace
