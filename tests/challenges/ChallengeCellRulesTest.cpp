/*
 * Checks the rules that turn a challenge row into the state of its list cell: buttons, badges,
 * texts, fill levels, markers and height. `Member` and `Row` build the input, `ForSingle` or
 * `ForGroup` computes a cell from it, and the tests compare the cell's fields, mostly through case
 * tables. The row is also an output, because its `PositionMarker` is corrected in place.
 * Process-wide state, such as the current language, matters to the texts, so the fixture resets it
 * around each test.
 */
#include "challenges/ChallengeCellRules.h"

#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// The defaults describe a member who has answered: state 1 counts as answered in the group tests,
// 0 as pending. The picture address is derived from the id, so id 5 gives "pic5" and a list of
// addresses shows both who is pictured and in what order.
ChallengeMember Member(int id, bool current, int state = 1, float progress = 0.0f, int canNudge = 0,
                       std::string name = "Member") {
    ChallengeMember member;
    member.Id = id;
    member.IsCurrentMember = current;
    member.ChallengeState = state;
    member.Progress = progress;
    member.CanNudge = canNudge;
    member.Name = std::move(name);
    member.ProfilePicUrl = "pic" + std::to_string(id);
    return member;
}

ChallengeItem Row(int state, bool owner, std::vector<ChallengeMember> members) {
    ChallengeItem row;
    row.ChallengeId = 7;
    row.ChallengeName = "Morning";
    row.ChallengeState = state;
    row.IsOwner = owner;
    row.Members = std::move(members);
    // With a scale of 100, progress reads as a percentage: 25 gives a fill of 0.25.
    row.MaxPoints = 100;
    return row;
}

// Resetting on both sides keeps a test independent of what ran before it and leaves nothing
// behind, even when an assertion ends the test early, since TearDown still runs then.
class ChallengeCellRulesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

// One row of the table for two-person challenges. The initialisers are positional, so the order of
// the bool fields must match the columns; swapping two fields would still compile and silently
// check the wrong element. `accept` stands for both the accept and the reject button.
struct SingleCase {
    const char* name;
    int state;
    bool owner;
    const char* opponentName; // null: no opponent member
    int canNudge;
    // accept+reject, cancel, invite, resend, details, waiting, sent, new, ok, data, nudge
    bool accept, cancel, invite, resend, details, waiting, sent, fresh, ok, data, nudge;
};

// State 0 is where role and opponent matter: the receiver may accept or reject, and the sender may
// cancel. The sender also gets the invite button when the opponent is "Invited User" or absent,
// and the resend button when the opponent has a real name. The nudge needs both state 2 and
// `canNudge` 1, which is why "Completed" and "Rejected" carry the flag and still expect no nudge.
const SingleCase singleCases[] = {
    {"ReceivedPending", 0, false, "Ann", 0, true, false, false, false, false, true, false, true, false, false, false},
    {"SentThroughLink", 0, true, "Invited User", 0, false, true, true, false, false, true, true, false, false, false, false},
    {"SentToNamed", 0, true, "Ann", 0, false, true, false, true, false, true, true, false, false, false, false},
    {"SentWithoutOpponent", 0, true, nullptr, 0, false, true, true, false, false, true, true, false, false, false, false},
    {"Accepted", 1, false, "Ann", 1, false, false, false, false, false, false, false, false, true, false, false},
    {"ActiveNudgeable", 2, true, "Ann", 1, false, false, false, false, true, false, false, false, false, true, true},
    {"ActiveNudged", 2, false, "Ann", 0, false, false, false, false, true, false, false, false, false, true, false},
    {"Completed", 3, false, "Ann", 1, false, false, false, false, true, false, false, false, false, true, false},
    {"Rejected", 4, false, "Ann", 1, false, false, false, false, true, false, false, false, false, false, false},
};

TEST_F(ChallengeCellRulesTest, SingleCellShowsElementsByStateRoleAndOpponent) {
    for (const SingleCase& c : singleCases) {
        SCOPED_TRACE(c.name);
        std::vector<ChallengeMember> members{Member(1, true)};
        // The null check must come first, because building a std::string from a null pointer is
        // undefined behaviour.
        if (c.opponentName) members.push_back(Member(2, false, 1, 0, c.canNudge, c.opponentName));
        // The row is a named, non-const variable because `ForSingle` may write a corrected
        // `PositionMarker` back into it.
        ChallengeItem row = Row(c.state, c.owner, members);
        const auto cell = ChallengeCellRules::ForSingle(row);
        EXPECT_EQ(cell.AcceptButton, c.accept);
        EXPECT_EQ(cell.RejectButton, c.accept);
        EXPECT_EQ(cell.CancelButton, c.cancel);
        EXPECT_EQ(cell.InviteButton, c.invite);
        EXPECT_EQ(cell.ResendButton, c.resend);
        EXPECT_EQ(cell.DetailsButton, c.details);
        EXPECT_EQ(cell.WaitingLabelObject, c.waiting);
        EXPECT_EQ(cell.BadgeSent, c.sent);
        EXPECT_EQ(cell.BadgeNew, c.fresh);
        EXPECT_EQ(cell.BadgeOk, c.ok);
        EXPECT_EQ(cell.UserDataObject, c.data);
        EXPECT_EQ(cell.OpponentDataObject, c.data);
        EXPECT_EQ(cell.NudgeButton, c.nudge);
        // The box moves down by 10 only while the challenge is pending.
        EXPECT_EQ(cell.BoxBottom, c.state == 0 ? -10.0f : 0.0f);
    }
}

TEST_F(ChallengeCellRulesTest, WaitingTextUsesSingularWordsBelowTwo) {
    ChallengeItem row = Row(0, false, {Member(1, true), Member(2, false)});
    // The day shown is total days minus days left plus one: 14 - 10 + 1 = 5.
    row.TotalDays = 14;
    row.DaysLeft = 10;
    row.Minutes = 1;
    row.Weeks = 1;
    EXPECT_EQ(ChallengeCellRules::ForSingle(row).WaitingText,
              "Day 5   <size=16>|</size>   1 Min   <size=16>|</size>   1 Week");
    // Minutes and weeks choose their word separately, each by its own number; 1 and 1 gave "Min"
    // and "Week", 10 and 2 give the plurals.
    row.Minutes = 10;
    row.Weeks = 2;
    EXPECT_EQ(ChallengeCellRules::ForSingle(row).WaitingText,
              "Day 5   <size=16>|</size>   10 Mins   <size=16>|</size>   2 Weeks");
    EXPECT_EQ(ChallengeCellRules::ForSingle(row).BadgeNewLabel, "New!");
}

TEST_F(ChallengeCellRulesTest, DayNumberOfAnyDaysTheBackEndSendsNeverOverflows) {
    // The expected days follow the same formula worked out in a type wider than int. INT_MAX - 0 +
    // 1 is 2147483648, one past the int range, and INT_MIN - INT_MAX + 1 is -4294967294. Odd but
    // harmless input is not corrected either: -5 - 3 + 1 is shown as "Day -7".
    const struct {
        int totalDays, daysLeft;
        const char* day;
    } cases[] = {
        {14, 10, "Day 5"},
        {0, 0, "Day 1"},
        {INT_MAX, 0, "Day 2147483648"},
        {0, INT_MIN, "Day 2147483649"},
        {INT_MIN, INT_MAX, "Day -4294967294"},
        {-5, 3, "Day -7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.totalDays) + " " + std::to_string(c.daysLeft));
        ChallengeItem row = Row(0, false, {Member(1, true), Member(2, false)});
        row.TotalDays = c.totalDays;
        row.DaysLeft = c.daysLeft;
        // Minutes and weeks stay fixed, so only the day differs between cases.
        row.Minutes = 10;
        row.Weeks = 2;
        EXPECT_EQ(ChallengeCellRules::ForSingle(row).WaitingText,
                  std::string(c.day) + "   <size=16>|</size>   10 Mins   <size=16>|</size>   2 Weeks");
    }
}

TEST_F(ChallengeCellRulesTest, SingleCellNamesOpponentOrWaitsForOne) {
    // Progress 25 and 50 on the scale of 100 must come out as fills of 0.25 and 0.5, each on its
    // own side.
    ChallengeItem named = Row(2, false, {Member(1, true, 1, 25), Member(2, false, 1, 50, 0, "Ann")});
    auto cell = ChallengeCellRules::ForSingle(named);
    EXPECT_EQ(cell.SummaryLabel, "Ann");
    EXPECT_EQ(cell.OpponentId, 2);
    EXPECT_FLOAT_EQ(cell.UserFill, 0.25f);
    EXPECT_FLOAT_EQ(cell.OpponentFill, 0.5f);
    EXPECT_TRUE(cell.DownloadUserPicture);

    // A person invited through a link has no name yet, so the cell keeps its template summary
    // instead of printing the placeholder "Invited User".
    ChallengeItem invited = Row(0, true, {Member(1, true), Member(2, false, 0, 0, 0, "Invited User")});
    EXPECT_TRUE(ChallengeCellRules::ForSingle(invited).SummaryKeepsTemplate);

    // With no second member the cell must not read opponent data: the name stays empty, the
    // summary says it is waiting, and the user's picture is not requested.
    ChallengeItem alone = Row(0, true, {Member(1, true)});
    cell = ChallengeCellRules::ForSingle(alone);
    EXPECT_FALSE(cell.HasOpponent);
    EXPECT_EQ(cell.SummaryLabel, "Waiting for opponent");
    EXPECT_EQ(cell.OpponentName, "");
    EXPECT_FALSE(cell.DownloadUserPicture);
}

TEST_F(ChallengeCellRulesTest, WinnerMarkAndTodayMarkersOfFinishedRow) {
    ChallengeItem row = Row(3, false, {Member(1, true), Member(2, false)});
    // The winner mark depends on the current member's id being in the winners list. Id 1 is the
    // user, so {1} shows the mark and {2} below hides it, although the row has a winner both
    // times.
    row.AllWinners = {1};
    // On a finished row the today marker disappears close to the end of the scale: 99 of 100 hides
    // it, 98 still shows it.
    row.PositionMarker = 99;
    auto cell = ChallengeCellRules::ForSingle(row);
    EXPECT_TRUE(cell.WinnerImage);
    EXPECT_TRUE(cell.WinnerName);
    EXPECT_FALSE(cell.Marks.TodayShown);
    row.PositionMarker = 98;
    EXPECT_TRUE(ChallengeCellRules::ForSingle(row).Marks.TodayShown);
    row.AllWinners = {2};
    EXPECT_FALSE(ChallengeCellRules::ForSingle(row).WinnerImage);
}

TEST_F(ChallengeCellRulesTest, TodayPositionIsClampedAndStoredBack) {
    ChallengeItem row = Row(2, false, {Member(1, true), Member(2, false)});
    // A marker outside the scale is limited to 0 through `MaxPoints` before it is divided: 150
    // becomes 100, giving 1.0, and -5 becomes 0, giving 0.0. The row keeps the limited value, so
    // code that reads the row after `ForSingle` sees 100 or 0, not the number it put in.
    row.PositionMarker = 150;
    EXPECT_FLOAT_EQ(ChallengeCellRules::ForSingle(row).Marks.Today, 1.0f);
    EXPECT_EQ(row.PositionMarker, 100);
    row.PositionMarker = -5;
    EXPECT_FLOAT_EQ(ChallengeCellRules::ForSingle(row).Marks.Today, 0.0f);
    EXPECT_EQ(row.PositionMarker, 0);
}

TEST_F(ChallengeCellRulesTest, EmptyScaleGivesZeroProgressAndMarker) {
    ChallengeItem row = Row(2, false, {Member(1, true, 1, 30), Member(2, false, 1, 40)});
    // A scale of zero would mean dividing by zero, so every fill is 0 whatever the progress. The
    // limit for the marker is then 0 as well, which turns the stored 5 into 0.
    row.MaxPoints = 0;
    row.PositionMarker = 5;
    const auto cell = ChallengeCellRules::ForSingle(row);
    EXPECT_EQ(cell.UserFill, 0.0f);
    EXPECT_EQ(cell.OpponentFill, 0.0f);
    EXPECT_EQ(cell.Marks.Today, 0.0f);
    EXPECT_EQ(row.PositionMarker, 0);
}

std::vector<int> Ids(const std::vector<ChallengeMember>& members) {
    std::vector<int> ids;
    for (const auto& member : members) ids.push_back(member.Id);
    return ids;
}

// The user comes first even when listed third with less progress than member 5. Member 4, in state
// 0, drops out entirely, but a pending user is treated differently: they stay in the member list
// and only their picture is left out. That is why both cases expect ids 1, 5, 3 while the second
// expects just two icons.
TEST_F(ChallengeCellRulesTest, GroupDisplayListPutsAnsweredUserFirstAndDropsPending) {
    struct Case {
        const char* name;
        int userState;
        std::vector<int> expected;
        std::vector<std::string> icons;
    } cases[] = {
        {"UserAnswered", 2, {1, 5, 3}, {"pic1", "pic5", "pic3"}},
        {"UserPending", 0, {1, 5, 3}, {"pic5", "pic3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChallengeItem row = Row(2, false,
                                {Member(5, false, 2, 90), Member(4, false, 0, 80), Member(1, true, c.userState, 50),
                                 Member(3, false, 1, 10)});
        row.GroupChallenge = true;
        const auto cell = ChallengeCellRules::ForGroup(row, 0);
        EXPECT_EQ(Ids(cell.Members), c.expected);
        EXPECT_EQ(cell.IconUrls, c.icons);
    }
}

TEST_F(ChallengeCellRulesTest, GroupOfSixAnsweredShowsFourPicturesAndMoreThree) {
    std::vector<ChallengeMember> members;
    // Progress falls as the id rises, 98 for id 2 down to 94 for id 6, so these five are already
    // in ranking order. The user is added last with progress 1 and must still be pictured first.
    for (int id = 2; id <= 6; ++id) members.push_back(Member(id, false, 2, 100.0f - id));
    members.push_back(Member(1, true, 2, 1));
    ChallengeItem row = Row(3, false, members);
    row.GroupChallenge = true;
    row.AllWinners = {1};
    const auto cell = ChallengeCellRules::ForGroup(row, 3);
    EXPECT_EQ(cell.IconUrls, (std::vector<std::string>{"pic1", "pic2", "pic3", "pic4"}));
    EXPECT_TRUE(cell.MoreAccepted);
    // The count is 3 although six members answered and four addresses are listed, so it cannot be
    // computed as members minus icons.
    EXPECT_EQ(cell.MoreCount, 3);
    EXPECT_TRUE(cell.Winner);
    // `Odd` comes from the second argument, the row's index: 3 is odd here, while the button test
    // passes 2 and expects false.
    EXPECT_TRUE(cell.Odd);
    EXPECT_TRUE(cell.User);
    EXPECT_TRUE(cell.Opponent);
    EXPECT_FALSE(cell.TodayLabel);
}

TEST_F(ChallengeCellRulesTest, GroupButtonsFollowRoleAndOwnAnswer) {
    struct Case {
        const char* name;
        int rowState;
        bool owner;
        int userState;
        int otherNudge;
        bool accept, cancel, nudge, nameHelper;
    } cases[] = {
        {"InvitedNotAnswered", 0, false, 0, 0, true, false, false, true},
        {"InvitedAlreadyAccepted", 0, false, 1, 0, false, false, false, true},
        {"OwnerPending", 0, true, 1, 0, false, true, false, true},
        {"ActiveNudgeable", 2, false, 2, 1, false, false, true, false},
        {"ActiveNudged", 2, false, 2, 0, false, false, false, false},
        {"CompletedNudgeable", 3, false, 2, 1, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChallengeItem row = Row(c.rowState, c.owner, {Member(2, false, 2, 60, c.otherNudge), Member(1, true, c.userState)});
        row.GroupChallenge = true;
        const auto cell = ChallengeCellRules::ForGroup(row, 2);
        EXPECT_EQ(cell.AcceptButton, c.accept);
        EXPECT_EQ(cell.RejectButton, c.accept);
        EXPECT_EQ(cell.CancelButton, c.cancel);
        EXPECT_EQ(cell.ResendButton, c.cancel);
        EXPECT_EQ(cell.NudgeButton, c.nudge);
        EXPECT_EQ(cell.NameHelperShown, c.nameHelper);
        EXPECT_FALSE(cell.UpcomingButton);
        EXPECT_FALSE(cell.Odd);
    }
}

TEST_F(ChallengeCellRulesTest, PendingGroupStartTranslatesLeadingMonth) {
    ChallengeItem row = Row(0, false, {Member(1, true, 0)});
    row.GroupChallenge = true;
    row.StartDate = "August 2, 2025";
    row.Minutes = 1;
    row.Weeks = 3;
    auto cell = ChallengeCellRules::ForGroup(row, 0);
    // The English text is checked before the language changes, since later lookups use the new
    // language.
    EXPECT_EQ(cell.StartDateText, "Starts August 2, 2025");
    EXPECT_EQ(cell.WaitingText, "1 Min Daily   <size=16>|</size>   3 Weeks");
    ASSERT_TRUE(platform::Localization::SetCurrentLanguage("Spanish"));
    // The expected text is looked up instead of typed in, so the test checks that month 8 is used,
    // whatever its translation says.
    const std::string translated = platform::Localization::Get("Month/Month8");
    EXPECT_EQ(ChallengeCellRules::GroupStartText("August 2, 2025"),
              platform::Localization::Get("GroupChallengeItem/Starts") + " " + translated + " 2, 2025");
    // A date that does not begin with a month name passes through unchanged behind the translated
    // prefix.
    EXPECT_EQ(ChallengeCellRules::GroupStartText("2025-08-02"),
              platform::Localization::Get("GroupChallengeItem/Starts") + " 2025-08-02");
}

TEST_F(ChallengeCellRulesTest, GroupMarkersFollowUserAndLeadingMember) {
    // The user is listed second with 20 points, so the fills show that each side is found by role
    // and not by position: 20 / 100 = 0.2 for the user, 80 / 100 = 0.8 for the other member.
    ChallengeItem row = Row(2, false, {Member(2, false, 2, 80), Member(1, true, 2, 20)});
    row.GroupChallenge = true;
    row.PositionMarker = 50;
    const auto cell = ChallengeCellRules::ForGroup(row, 0);
    EXPECT_TRUE(cell.MarkersShown);
    EXPECT_TRUE(cell.TodayLabel);
    EXPECT_FLOAT_EQ(cell.UserFill, 0.2f);
    EXPECT_FLOAT_EQ(cell.OpponentFill, 0.8f);
    EXPECT_FLOAT_EQ(cell.Marks.Today, 0.5f);
}

// One row of the height table. An `otherNudge` of -1 adds no second member at all, which differs
// from a member whose flag is 0.
struct HeightCase {
    const char* name;
    bool group;
    int state;
    bool owner;
    int userState;
    int otherNudge; // -1: no other member
    float height;
};

// Pending rows take 160, except a group the user has already accepted without owning it, which has
// no answer buttons and shrinks to 115. Active rows take 254 with the nudge button and 207 without
// it. A single active row whose flag is neither 0 nor 1, such as 3, falls through to 100, the same
// height as a rejected one.
const HeightCase heightCases[] = {
    {"SinglePending", false, 0, false, 0, 0, 160},
    {"SingleAccepted", false, 1, false, 1, 0, 160},
    {"SingleActiveNudgeable", false, 2, false, 2, 1, 254},
    {"SingleActiveNudged", false, 2, false, 2, 0, 207},
    {"SingleActiveAlone", false, 2, false, 2, -1, 207},
    {"SingleActiveOddNudgeFlag", false, 2, false, 2, 3, 100},
    {"SingleCompleted", false, 3, false, 2, 1, 207},
    {"SingleRejected", false, 4, false, 2, 1, 100},
    {"GroupPendingAccepted", true, 0, false, 1, 0, 115},
    {"GroupPendingOwner", true, 0, true, 1, 0, 160},
    {"GroupPendingUnanswered", true, 0, false, 0, 0, 160},
    {"GroupActiveNudgeable", true, 2, false, 2, 1, 254},
    {"GroupCompleted", true, 3, false, 2, 0, 207},
};

TEST_F(ChallengeCellRulesTest, RowHeightFollowsKindStateAndNudge) {
    for (const HeightCase& c : heightCases) {
        SCOPED_TRACE(c.name);
        std::vector<ChallengeMember> members{Member(1, true, c.userState)};
        if (c.otherNudge >= 0) members.push_back(Member(2, false, 2, 0, c.otherNudge));
        ChallengeItem row = Row(c.state, c.owner, members);
        row.GroupChallenge = c.group;
        EXPECT_EQ(row.Height(), c.height);
    }
    ChallengeItem synthetic;
    synthetic.NudgeItem = true;
    EXPECT_EQ(synthetic.Height(), 40.0f);
    // Starts from a fresh item so that `NudgeItem` is off again and `PendingItem` alone must
    // produce the 40.
    synthetic = ChallengeItem{};
    synthetic.PendingItem = true;
    EXPECT_EQ(synthetic.Height(), 40.0f);
}

} // namespace
