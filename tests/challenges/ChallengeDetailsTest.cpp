/*
 * Drives the single and group challenge details screens in an opened scene, with a loopback server
 * answering for the back end. A test writes rows into the shared ChallengeData, opens a screen by
 * challenge id, calls its actions directly and reads its labels, buttons and sizes. The screens
 * work on the same ChallengeData the test holds, so a change made to a row shows after the next
 * Show. Requests are answered during Settle, so a check placed before it sees what the screen does
 * without waiting. Navigation is judged from a record of GoToScreenSignal.
 */
#include "DetailsRows.h"
#include "LeaderboardSceneFixture.h"

#include "challenges/ChallengeDetails.h"
#include "challenges/GroupChallengeDetails.h"
#include "challenges/GroupChallengeUser.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Image.h"
#include "platform/runtime/Transform.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/screens/ErrorPopup.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

using platform::Localization;

namespace {

using detailsrows::Member;
using detailsrows::Row;

class ChallengeDetailsTest : public LeaderboardSceneFixture {
protected:
    // The order matters: the screens are registered before the scene opens, and the two screen
    // pointers are looked up once it is open.
    void SetUp() override {
        LeaderboardSceneFixture::SetUp();
        testsupport::RegisterScreens({ScreenName::ChallengeDetails, ScreenName::GroupChallengeDetails});
        OpenScene();
        single = ScreenOf<ChallengeDetails>(ScreenName::ChallengeDetails);
        group = ScreenOf<GroupChallengeDetails>(ScreenName::GroupChallengeDetails);
        data = Project().Resolve<ChallengeData>();
        // Subscribing after OpenScene keeps signals sent while the scene opens out of the record.
        Bus().Subscribe<GoToScreenSignal>([this](const GoToScreenSignal& signal) { signals.push_back(signal); });
    }

    // The id travels as text, and the list is given as the previous screen. An opening therefore
    // has ChallengeList as its source, which Navigated can tell apart from a return to the list.
    void Show(ScreenName name, int id) {
        Open(name, ScreenName::ChallengeList, std::to_string(id));
        Step();
    }
    // Both ends must match, so a signal to the right screen from another source does not count.
    // Order and repeats are ignored.
    bool Navigated(ScreenName name, ScreenName previous) const {
        for (const auto& signal : signals)
            if (signal.ScreenName == name && signal.PreviousScreenName == previous) return true;
        return false;
    }
    // A null part counts as not shown. The part's own active flag is read here, so a hidden parent
    // makes no difference.
    static bool Shown(const platform::Component* part) { return part && part->gameObject()->activeSelf(); }

    // The screens are borrowed from the scene; the test does not delete them.
    ChallengeDetails* single = nullptr;
    GroupChallengeDetails* group = nullptr;
    std::shared_ptr<ChallengeData> data;
    std::vector<GoToScreenSignal> signals;
};

TEST_F(ChallengeDetailsTest, NudgeableOpponentGrowsThePanelAndASentNudgeIsConfirmed) {
    Server().Route("POST", "/api/notifications/nudge", loopback::Answer::Json(R"({"message":"Nudge sent"})"));
    // The fourth argument of Member is the member's state and the fifth the nudge flag. Ann has
    // state 2 and flag 1, which is what brings up the nudge button.
    data->ChallengesList = {Row(5, 2, {Member(1, true, 6, 2, 0, "Demo User"), Member(2, false, 2, 2, 1, "Ann Lee")})};
    Show(ScreenName::ChallengeDetails, 5);
    EXPECT_EQ(single->_challengeName->text(), "Spring");
    EXPECT_EQ(single->_summary0Label->text(), "March 28 - April 10");
    EXPECT_EQ(single->_opponentStatusLabel->text(), Localization::Get("ChallengeDetails/Needs a nudge"));
    ASSERT_TRUE(Shown(single->_opponentNudgeButton.Get()));
    EXPECT_FLOAT_EQ(single->_container->sizeDelta().y, 421.6f);
    EXPECT_FALSE(Shown(single->_opponentRematchButton.Get()));

    single->OnNudge();
    // Checked before Settle: the button is disabled and the held flag drops to 0 at the call
    // itself, so neither waits for the server's answer.
    EXPECT_FALSE(single->_opponentNudgeButton->interactable());
    EXPECT_EQ(data->ChallengesList[0].Members[1].CanNudge, 0);
    Settle();
    EXPECT_EQ(single->_opponentNudgeLabel->text(), Localization::Get("Common/Nudge sent"));
    EXPECT_FALSE(Shown(single->_opponentNudgeButton.Get()));
    const auto nudges = Server().RequestsTo("POST", "/api/notifications/nudge");
    ASSERT_EQ(nudges.size(), 1u);
    // A loose check that the challenge id went along; the exact body is compared in the list view
    // tests.
    EXPECT_THAT(nudges[0].Body, ::testing::HasSubstr("5"));
}

// Both rows are shown by the same screen object, so the height set for row 5 would stay for row 6
// unless each showing sets it again. The two opponents differ in the nudge flag, 1 and then 0.
TEST_F(ChallengeDetailsTest, PanelGoesBackToItsFirstHeightWhenNoNudgeShows) {
    data->ChallengesList = {Row(5, 2, {Member(1, true, 6, 2, 0, "Demo User"), Member(2, false, 2, 2, 1, "Ann Lee")}),
                            Row(6, 2, {Member(1, true, 6, 2, 0, "Demo User"), Member(3, false, 2, 2, 0, "Bo")})};
    Show(ScreenName::ChallengeDetails, 5);
    ASSERT_FLOAT_EQ(single->_container->sizeDelta().y, 421.6f);
    Show(ScreenName::ChallengeDetails, 6);
    EXPECT_FLOAT_EQ(single->_container->sizeDelta().y, ChallengeDetails::PanelHeight);
    EXPECT_FALSE(Shown(single->_opponentNudgeButton.Get()));
}

TEST_F(ChallengeDetailsTest, FailedNudgeHidesTheButtonAndLeavesTheLabelEmpty) {
    // The answer carries an error code in its body, and that alone must make it a failure. The
    // button still goes away, but no confirmation text may appear.
    Server().Route("POST", "/api/notifications/nudge", loopback::Answer::Json(R"({"error":"121","message":"no"})"));
    data->ChallengesList = {Row(5, 2, {Member(1, true, 6, 2, 0, "Demo User"), Member(2, false, 2, 2, 1, "Ann Lee")})};
    Show(ScreenName::ChallengeDetails, 5);
    single->OnNudge();
    Settle();
    EXPECT_EQ(single->_opponentNudgeLabel->text(), "");
    EXPECT_FALSE(Shown(single->_opponentNudgeButton.Get()));
}

// Neither 77 nor 78 is in the held list, whose one row has id 5. Both screens must cope with such
// an id by sending the user back, each naming itself as the source.
TEST_F(ChallengeDetailsTest, RowNoLongerHeldGoesBackToTheList) {
    data->ChallengesList = {Row(5, 2, {Member(1, true, 6, 2, 0, "Demo User")})};
    Show(ScreenName::ChallengeDetails, 77);
    Step();
    EXPECT_TRUE(Navigated(ScreenName::ChallengeList, ScreenName::ChallengeDetails));
    signals.clear();
    Show(ScreenName::GroupChallengeDetails, 78);
    Step();
    EXPECT_TRUE(Navigated(ScreenName::ChallengeList, ScreenName::GroupChallengeDetails));
}

// Code 117 has a localized text of its own, which must win over the message in the answer, here
// "Server words". The row is in state 3, where the rematch button shows; in state 2 it is hidden.
TEST_F(ChallengeDetailsTest, RematchRefusedWith117ShowsItsOwnText) {
    Server().Route("POST", "/api/challenge/rematch",
                   loopback::Answer::Json(R"({"error":"117","message":"Server words"})"));
    data->ChallengesList = {Row(5, 3, {Member(1, true, 6, 3, 0, "Demo User"), Member(2, false, 2, 3, 0, "Ann Lee")})};
    Show(ScreenName::ChallengeDetails, 5);
    ASSERT_TRUE(Shown(single->_opponentRematchButton.Get()));
    single->OnRematch();
    Settle();
    auto* error = Canvas()->FindChild(MainScene::ErrorPopupName)->GetComponent<ErrorPopup>();
    EXPECT_EQ(error->Message(), Localization::Get("Challenges/Error117"));
    EXPECT_FALSE(Navigated(ScreenName::ChallengeCreate, ScreenName::Intro));
}

TEST_F(ChallengeDetailsTest, AcceptedRematchOpensCreation) {
    Server().Route("POST", "/api/challenge/rematch",
                   loopback::Answer::Json(R"({"name":"Again","notes":"","opponent":[{"Email":"","Phone":"555"}]})"));
    data->ChallengesList = {Row(5, 3, {Member(1, true, 6, 3, 0, "Demo User"), Member(2, false, 2, 3, 0, "Ann Lee")})};
    Show(ScreenName::ChallengeDetails, 5);
    single->OnRematch();
    Settle();
    bool created = false;
    // Unlike Navigated, this accepts any previous screen.
    for (const auto& signal : signals) created = created || signal.ScreenName == ScreenName::ChallengeCreate;
    EXPECT_TRUE(created);
    EXPECT_EQ(data->SelectedEmailOrPhone, "555");
}

// Of four members, Tomas has state 0 and gets no row, although his nudge flag is 1. The user
// stands second in the data but first on screen, followed by Ida and Bo in their held order.
// Labels carry the first name: "Ida Berg" becomes "Ida".
TEST_F(ChallengeDetailsTest, GroupRowsListTheUserFirstAndOnlyMembersWhoAnswered) {
    data->ChallengesList = {Row(8, 2,
                                {Member(4, false, 9, 2, 1, "Ida Berg"), Member(1, true, 5, 2, 0, "Demo User"),
                                 Member(3, false, 2, 0, 1, "Tomas Ek"), Member(6, false, 1, 2, 0, "Bo Holm")},
                                true)};
    Show(ScreenName::GroupChallengeDetails, 8);
    std::vector<std::string> names;
    for (const auto& row : group->Rows()) names.push_back(row->_userName->text());
    EXPECT_THAT(names, ::testing::ElementsAre("Demo", "Ida", "Bo"));
    const auto& rows = group->Rows();
    auto height = [](GroupChallengeUser* row) { return row->GetComponent<platform::RectTransform>()->sizeDelta().y; };
    EXPECT_FLOAT_EQ(height(rows[0].Get()), 150.0f);
    EXPECT_FLOAT_EQ(height(rows[1].Get()), 200.0f) << "a member who may be nudged";
    EXPECT_EQ(rows[1]->_statusLabel->text(), Localization::Get("ChallengeDetails/Needs a nudge"));
    EXPECT_FALSE(Shown(rows[0]->_nudgeButton.Get())) << "never for the user";
    EXPECT_EQ(group->_summary0Label->text(), "March 28 - April 10");
    EXPECT_FALSE(Shown(group->_rematchButton.Get()));

    // A user who has not answered has no row.
    data->ChallengesList[0].Members[1].ChallengeState = 0;
    Show(ScreenName::GroupChallengeDetails, 8);
    names.clear();
    for (const auto& row : group->Rows()) names.push_back(row->_userName->text());
    EXPECT_THAT(names, ::testing::ElementsAre("Ida", "Bo"));
}

// Positions are fractions of BarWidth on a scale of 12: 3 points put the user's picture at a
// quarter of the bar, and 9 put Ida's at three quarters. A marker of 40 would lie far past the
// end, so it is held at BarWidth.
TEST_F(ChallengeDetailsTest, GroupRowsPlaceTodayAndTheMemberOnTheBar) {
    data->ChallengesList = {Row(8, 2, {Member(1, true, 3, 2, 0, "Demo User"), Member(4, false, 9, 2, 0, "Ida")}, true)};
    data->ChallengesList[0].PositionMarker = 40; // beyond the scale: today stands at its end
    Show(ScreenName::GroupChallengeDetails, 8);
    Step();
    const auto& rows = group->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FLOAT_EQ(rows[0]->_marker->transform()->localPosition().x, GroupChallengeUser::BarWidth);
    EXPECT_FLOAT_EQ(rows[0]->_userImageMarker->transform()->localPosition().x, GroupChallengeUser::BarWidth * 3 / 12);
    EXPECT_FLOAT_EQ(rows[1]->_userImageMarker->transform()->localPosition().x, GroupChallengeUser::BarWidth * 9 / 12);
    EXPECT_EQ(rows[0]->_progressImage->color(), ColorHelper::RedColor);
    EXPECT_EQ(rows[1]->_progressImage->color(), ColorHelper::GrayColor);
    EXPECT_TRUE(rows[0]->_marker->activeSelf());

    // This is the state of the challenge, not of a member; the members stay in state 2, so the
    // rows remain and just the today marker goes.
    data->ChallengesList[0].ChallengeState = 3;
    Show(ScreenName::GroupChallengeDetails, 8);
    Step();
    EXPECT_FALSE(group->Rows()[0]->_marker->activeSelf()) << "a finished challenge has no today";
    EXPECT_FALSE(group->Rows()[0]->_markerParent->gameObject()->activeSelf());
}

TEST_F(ChallengeDetailsTest, GroupRematchRemembersTheChallenge) {
    data->ChallengesList = {Row(8, 3, {Member(1, true, 5, 3, 0, "Demo User"), Member(4, false, 9, 3, 0, "Ida")}, true)};
    Show(ScreenName::GroupChallengeDetails, 8);
    ASSERT_TRUE(Shown(group->_rematchButton.Get()));
    // No route and no Settle are needed: the id is stored and the signal sent within the call. The
    // creation screen is told which challenge to repeat through RematchChallengeId.
    group->RematchGroup();
    EXPECT_EQ(data->RematchChallengeId, 8);
    EXPECT_TRUE(Navigated(ScreenName::GroupChallengeCreate, ScreenName::GroupChallengeDetails));
    // The event name is matched letter for letter.
    EXPECT_THAT(_analytics->Events, ::testing::Contains("button_click_remetch_group"));
}

} // namespace
