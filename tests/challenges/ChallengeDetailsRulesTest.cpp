#include "challenges/ChallengeDetailsRules.h"

#include "DetailsRows.h"

#include "platform/locale/Localization.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

namespace {

using platform::Localization;

ChallengeItem Row(int state, float userProgress, float opponentProgress, int canNudge, std::vector<int> winners) {
    ChallengeItem row = detailsrows::Row(9, state,
                                         {detailsrows::Member(1, true, userProgress, 2, 0, "Demo User"),
                                          detailsrows::Member(2, false, opponentProgress, 2, canNudge, "Ann Lee")});
    row.AllWinners = std::move(winners);
    row.StartDate = "2026-05-03";
    row.EndDate = "2026-05-24";
    row.Minutes = 10;
    row.Weeks = 4;
    row.DaysDiff = 5;
    return row;
}

class ChallengeDetailsRulesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

struct LabelCase {
    const char* name;
    int state;
    float user, opponent;
    int canNudge;
    bool winners;
    const char* userLabel; // a key, or "" for an empty label
    const char* opponentLabel;
};

const LabelCase labelCases[] = {
    {"OpponentAheadLeadsWithWinners", 2, 3, 5, 0, true, "", "ChallengeDetails/Leading"},
    {"OpponentAheadWithoutWinnersNoOneLeads", 2, 3, 5, 1, false, "", ""},
    {"EqualPointsUserLeadsWithWinners", 2, 4, 4, 0, true, "ChallengeDetails/Leading", ""},
    {"EqualPointsWithoutWinnersNoOneLeads", 2, 4, 4, 0, false, "", ""},
    {"UserAheadOpponentNeedsANudge", 2, 6, 2, 1, false, "", "ChallengeDetails/Needs a nudge"},
    {"UserAheadLeadsAndNudge", 2, 6, 2, 1, true, "ChallengeDetails/Leading", "ChallengeDetails/Needs a nudge"},
    {"CompletedShowsNoLabels", 3, 6, 2, 1, true, "", ""},
    {"CancelledStillLabels", 5, 6, 2, 1, true, "ChallengeDetails/Leading", "ChallengeDetails/Needs a nudge"},
    {"AcceptedShowsNoLabels", 1, 6, 2, 1, true, "", ""},
};

class ChallengeDetailsLabelTest : public ChallengeDetailsRulesTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ChallengeDetailsLabelTest, LeadingAndNudgeLabelsFollowPointsAndWinners) {
    const LabelCase& c = GetParam();
    ChallengeItem row = Row(c.state, c.user, c.opponent, c.canNudge, c.winners ? std::vector<int>{1} : std::vector<int>{});
    const auto shown = ChallengeDetailsRules::ForSingle(row);
    auto text = [](const char* key) { return *key ? Localization::Get(key) : std::string(); };
    EXPECT_EQ(shown.User.Status, text(c.userLabel));
    EXPECT_EQ(shown.Opponent.Status, text(c.opponentLabel));
}

INSTANTIATE_TEST_SUITE_P(Labels, ChallengeDetailsLabelTest, ::testing::ValuesIn(labelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeDetailsRulesTest, WithoutOpponentTheLabelsStayEmptyAndTheSideWaits) {
    ChallengeItem row = Row(2, 3, 0, 0, {1});
    row.Members.pop_back();
    const auto shown = ChallengeDetailsRules::ForSingle(row);
    EXPECT_FALSE(shown.HasOpponent);
    EXPECT_EQ(shown.Opponent.Name, "Waiting for opponent");
    EXPECT_EQ(shown.User.Status, "");
    EXPECT_FALSE(shown.NudgeShown);
}

TEST_F(ChallengeDetailsRulesTest, NudgeShowsOnlyForANudgeableOpponentOfARunningChallenge) {
    ChallengeItem running = Row(2, 3, 2, 1, {});
    EXPECT_TRUE(ChallengeDetailsRules::ForSingle(running).NudgeShown);
    ChallengeItem over = Row(3, 3, 2, 1, {});
    EXPECT_FALSE(ChallengeDetailsRules::ForSingle(over).NudgeShown);
    EXPECT_TRUE(ChallengeDetailsRules::ForSingle(over).RematchShown);
}

TEST_F(ChallengeDetailsRulesTest, EmptyScaleGivesNoProgress) {
    ChallengeItem row = Row(2, 3, 2, 0, {});
    row.MaxPoints = 0;
    row.PositionMarker = 4;
    const auto shown = ChallengeDetailsRules::ForSingle(row);
    EXPECT_EQ(shown.User.Fill, 0.0f);
    EXPECT_EQ(shown.Opponent.Fill, 0.0f);
    EXPECT_EQ(shown.Today, 0.0f);
    EXPECT_EQ(row.PositionMarker, 0);
}

TEST_F(ChallengeDetailsRulesTest, FinishedTodayBeyondNinetyPercentHidesTheMarkers) {
    ChallengeItem row = Row(3, 3, 2, 0, {1});
    row.MaxPoints = 20;
    row.PositionMarker = 19; // 95 %
    auto shown = ChallengeDetailsRules::ForSingle(row);
    EXPECT_FALSE(shown.TodayShown);
    row.PositionMarker = 17; // 85 %
    EXPECT_TRUE(ChallengeDetailsRules::ForSingle(row).TodayShown);
    row.ChallengeState = 2;
    row.PositionMarker = 19;
    EXPECT_TRUE(ChallengeDetailsRules::ForSingle(row).TodayShown);
}

TEST_F(ChallengeDetailsRulesTest, SidesShowFirstNamesPointsDaysAndWinner) {
    ChallengeItem row = Row(3, 7.5f, 4, 0, {1});
    const auto shown = ChallengeDetailsRules::ForSingle(row);
    EXPECT_EQ(shown.User.Name, "Demo");
    EXPECT_EQ(shown.Opponent.Name, "Ann");
    EXPECT_EQ(shown.User.Points, "7.5");
    EXPECT_EQ(shown.Opponent.Points, "4");
    EXPECT_EQ(shown.User.Days, "7/28");
    EXPECT_TRUE(shown.User.Winner);
    EXPECT_FALSE(shown.Opponent.Winner);
    EXPECT_FLOAT_EQ(shown.User.Fill, 7.5f / 12.0f);
}

struct DatesCase {
    const char* name;
    const char* start;
    const char* end;
    const char* single;
    const char* group;
};

const DatesCase datesCases[] = {
    {"OneMonth", "2026-05-03", "2026-05-24", "May 3 - 24", "May 3 - 24"},
    {"TwoMonths", "2026-03-28T00:00:00+00:00", "2026-04-10T23:59:59+00:00", "March 28 - April 10", "March 28 - April 10"},
    {"AcrossYears", "12/28/2025", "1/25/2026", "December 28 - January 25", "December 28 - January 25"},
    {"EnglishMonthNames", "March 28, 2026", "April 10, 2026", "March 28 - April 10", "March 28 - April 10"},
    {"UnreadableEnd", "2026-03-28", "soon", "March 28 -  ", "March 28 -  "},
};

class ChallengeDetailsDatesTest : public ChallengeDetailsRulesTest, public ::testing::WithParamInterface<DatesCase> {};

TEST_P(ChallengeDetailsDatesTest, DatesNameTheMonthsOnceOrTwice) {
    ChallengeItem row = Row(2, 0, 0, 0, {});
    row.StartDate = GetParam().start;
    row.EndDate = GetParam().end;
    EXPECT_EQ(ChallengeDetailsRules::SingleDates(row), GetParam().single);
    EXPECT_EQ(ChallengeDetailsRules::GroupDates(row), GetParam().group);
}

INSTANTIATE_TEST_SUITE_P(Dates, ChallengeDetailsDatesTest, ::testing::ValuesIn(datesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeDetailsRulesTest, SummariesCountTheDayOnlyWhileRunning) {
    ChallengeItem row = Row(2, 0, 0, 0, {});
    EXPECT_EQ(ChallengeDetailsRules::SingleSummary(row),
              "Day 5   <size=20>|</size>   10 Mins   <size=20>|</size>   4 Weeks");
    row.ChallengeState = 3;
    row.Minutes = 1;
    row.Weeks = 1;
    EXPECT_EQ(ChallengeDetailsRules::SingleSummary(row), "1 Min   <size=20>|</size>   1 Week");
    EXPECT_EQ(ChallengeDetailsRules::GroupSummary(row), "1 Min Daily   <size=20>|</size>   1 Week");
}

} // namespace
