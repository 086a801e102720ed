/*
 * Opens the challenge details popups over the demo back end and checks their text, the nudge, and
 * the return to the list. The popups show rows already held in ChallengeData, so a test signs out,
 * fetches the rows, clears the output and then opens one by its id; the last test leaves the fetch
 * out on purpose.
 */
#include "app/DemoAppFixture.h"

#include "backend/ChallengeData.h"
#include "backend/ChallengesHandler.h"
#include "platform/runtime/Scene.h"
#include "platform/wiring/SignalBus.h"
#include "shell/screens/GoToScreenSignal.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

// The details popups on the demo back end, with the rows of the Active tab as the list holds them.
class ChallengeDetailsRoad : public DemoAppFixture {
protected:
    void SignedOut() {
        StartApp();
        ASSERT_TRUE(Runs("expect Intro 15"));
        // Waiting for Signup lets Intro finish its own routing, which could otherwise replace a
        // popup opened by the test.
        ASSERT_TRUE(Runs("expect Signup 30"));
    }

    // The list's fetch of the Active tab, as the challenge list makes it.
    void HoldActiveRows() {
        auto& container = ProjectContext::Container();
        auto handler = container.Resolve<ChallengesHandler>();
        auto data = container.Resolve<ChallengeData>();
        bool answered = false;
        handler->OnGetAllResponse = [&answered](bool, const std::string&, int, const std::string&) { answered = true; };
        handler->Get(2, 0, 10);
        ASSERT_TRUE(platform::Engine::RunUntil([&answered] { return answered; }, 2000));
        // The callback refers to the local flag, so it is removed before this function returns; a
        // later answer would write to a dead variable.
        handler->OnGetAllResponse = nullptr;
        ASSERT_EQ(data->ChallengesList.size(), 2u);
    }

    // Fires the signal itself instead of typing go, because the row's id has to travel in Text.
    // The bus comes from the main scene's container, so that scene must be up.
    static void OpenDetails(ScreenName name, int id) {
        GoToScreenSignal signal;
        signal.ScreenName = name;
        signal.PreviousScreenName = ScreenName::ChallengeList;
        signal.IsForced = true;
        signal.Text = std::to_string(id);
        platform::SceneManager::GetSceneByName(MainScene::Name)->container()->Resolve<platform::SignalBus>()->Fire(signal);
    }
};

TEST_F(ChallengeDetailsRoad, OneToOneDetailsNudgeTheOpponent) {
    SignedOut();
    HoldActiveRows();
    TakeOutput();
    OpenDetails(ScreenName::ChallengeDetails, 103);
    ASSERT_TRUE(Runs("expect ChallengeDetails/Nudge 5"));
    const std::string shown = TakeOutput();
    EXPECT_THAT(shown, HasSubstr("\"Hamstring month\""));
    // Both ends count: 13 days from February 16 to 28 plus 15 in March make 28, the 4 weeks shown
    // below and the total in "7/28".
    EXPECT_THAT(shown, HasSubstr("\"February 16 - March 15\""));
    EXPECT_THAT(shown, HasSubstr("\"Day 13   |   15 Mins   |   4 Weeks\""));
    EXPECT_THAT(shown, HasSubstr("\"Needs a nudge\""));
    EXPECT_THAT(shown, HasSubstr("\"7/28\""));
    ASSERT_TRUE(Runs("tap ChallengeDetails/Nudge"));
    ASSERT_TRUE(Runs("wait 2"));
    EXPECT_THAT(TakeOutput(), HasSubstr("\"Nudge sent\""));
    ASSERT_TRUE(Runs("tap ChallengeDetails/Back"));
    ASSERT_TRUE(Runs("wait 1"));
    EXPECT_THAT(TakeOutput(), HasSubstr("[screen] ChallengeList"));
}

TEST_F(ChallengeDetailsRoad, GroupDetailsListTheMembersWhoAnswered) {
    SignedOut();
    HoldActiveRows();
    TakeOutput();
    OpenDetails(ScreenName::GroupChallengeDetails, 106);
    ASSERT_TRUE(Runs("expect GroupChallengeDetails/Nudge 5"));
    const std::string shown = TakeOutput();
    EXPECT_THAT(shown, HasSubstr("\"Running club\""));
    EXPECT_THAT(shown, HasSubstr("\"February 23 - March 22\""));
    // Offsets in the printed text stand for the order of the members: Demo, then Ida, then Tomas.
    const auto demo = shown.find("\"Demo\"");
    const auto ida = shown.find("\"Ida\"");
    const auto tomas = shown.find("\"Tomas\"");
    ASSERT_NE(demo, std::string::npos);
    EXPECT_LT(demo, ida);
    EXPECT_LT(ida, tomas);
}

TEST_F(ChallengeDetailsRoad, DetailsOfARowNoLongerHeldReturnToTheList) {
    SignedOut();
    TakeOutput();
    // No rows were fetched and go carries no id, so the popup has nothing to show and must leave
    // by itself within the second.
    ASSERT_TRUE(Runs("go ChallengeDetails ChallengeList"));
    ASSERT_TRUE(Runs("wait 1"));
    EXPECT_THAT(TakeOutput(), HasSubstr("[screen] ChallengeList"));
}

} // namespace
