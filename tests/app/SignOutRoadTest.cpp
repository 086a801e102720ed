#include "app/RoadFixture.h"

#include "loopback/Answer.h"
#include "loopback/Server.h"
#include "platform/base/Content.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/ScreenData.h"
#include "platform/wiring/DiContainer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A back end that signs the user out: the sign-out shows Login, and Login stays.
class SignOutRoad : public RoadFixture {
protected:
    static ScreenName Current() { return ProjectContext::Container().Resolve<ScreenData>()->CurrentScreen; }
    std::size_t Logouts() { return app().DemoServer()->RequestsTo("POST", "/api/logout").size(); }
    // Every route of the demo back end, and anything else, answers 401.
    void EverythingUnauthorized() {
        auto* server = app().DemoServer();
        const auto routes = nlohmann::json::parse(*platform::Content::ReadText("demo/routes.json"));
        for (const auto& [route, answer] : routes.items()) {
            const auto blank = route.find(' ');
            server->Route(route.substr(0, blank), route.substr(blank + 1), loopback::Answer::Unauthorized());
        }
        server->RouteOthers([](const loopback::RecordedRequest&) { return loopback::Answer::Unauthorized(); });
    }
};

// The routine request refused for the sign-in, from the onboarding sheet and from Home: Login shows,
// and neither the routine screen's failure nor anything else opens Home over it.
TEST_F(SignOutRoad, ARoutineRequestRefusedForTheSignInLeavesTheUserOnLogin) {
    struct Case {
        const char* name;
        const char* path;
        bool fromHome;
    };
    const Case cases[] = {
        {"after the onboarding sheet", "/api/routines/get_new_onboarding", false},
        {"from Home", "/api/routines/get_new", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartApp();
        app().DemoServer()->Route("POST", c.path, loopback::Answer::Unauthorized());
        if (c.fromHome) {
            NewGuestThroughTheFirstRoutineToHome();
            HomeMinutesAndStart();
            SurpriseToThePlayer();
        } else {
            ASSERT_TRUE(Runs("expect Intro 15"));
            ASSERT_TRUE(Runs("expect Signup 30"));
            SignUpAsAGuestToTheFirstRoutine();
        }
        ASSERT_TRUE(Runs("expect Login 30"));
        TakeOutput();
        app().DemoServer()->ClearRequests();
        // Past the routine screen's 30 s watchdog.
        ASSERT_TRUE(Runs("wait 45"));
        const std::string after = TakeOutput();
        EXPECT_EQ(after.find("[screen]"), std::string::npos) << "nothing opened over Login";
        EXPECT_EQ(after.find("\"Slow internet connection\""), std::string::npos);
        EXPECT_EQ(Current(), ScreenName::Login);
        EXPECT_TRUE(app().DemoServer()->RequestsTo("GET", "/api/home_screen").empty()) << "Home asked for nothing";
        EXPECT_EQ(Logouts(), 0u);
    }
}

// A returning user whose every request is refused for the sign-in is signed out once: the 401s of
// the requests sent before it join that logout, those sent after it carry no token and send none.
TEST_F(SignOutRoad, EveryRequestRefusedSignsTheReturningUserOutOnce) {
    StartApp();
    ASSERT_TRUE(Runs("expect Intro 15"));
    ASSERT_TRUE(Runs("expect Signup 30"));
    SignUpAsAGuestToTheFirstRoutine();
    Restart();
    EverythingUnauthorized();
    ASSERT_TRUE(Runs("expect Login 45"));
    ASSERT_TRUE(Runs("wait 45"));
    EXPECT_EQ(Logouts(), 1u);
    EXPECT_EQ(Current(), ScreenName::Login);
}

} // namespace
