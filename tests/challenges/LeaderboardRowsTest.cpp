/*
 * Checks how a ranked list becomes the rows drawn on the board, and how it is put back to the
 * user's former rank before a move is shown. Display picks at most ten rows in these cases, adding
 * a gap row and the user's own row when the user is not among the top ranks. PutBackForMove
 * reorders the member list in place, and Renumbered gives equal neighbours one rank. The helpers
 * build lists with known values and reduce the rows to ranks, slots or a count.
 */
#include "challenges/LeaderboardRows.h"

#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Data::LeaderboardMember;
using Row = LeaderboardRows::Row;

// Placement is 1-based here, and 0 stands for a user without a rank. Index gets the same number,
// which is how such a user is recognised later on.
LeaderboardMember Member(int placement, int days, bool self = false) {
    LeaderboardMember member;
    member.Name = self ? "Me" : "User" + std::to_string(placement);
    member.Days = days;
    member.Placement = placement;
    member.Index = placement;
    member.Url = "pic/" + member.Name;
    member.Is_Self = self;
    return member;
}

// Ranks 1..count with falling values; selfAt (1-based, 0 none) marks the user.
std::vector<LeaderboardMember> Ranked(int count, int selfAt = 0) {
    std::vector<LeaderboardMember> members;
    // Values run 99, 98, 97 and so on, all different, so ranks are shared only where a test sets
    // equal values itself.
    for (int rank = 1; rank <= count; ++rank) members.push_back(Member(rank, 100 - rank, rank == selfAt));
    return members;
}

// The shown rank of each row: the number for a ranked row, "..." for the gap, "" without a number.
std::vector<std::string> Ranks(const std::vector<Row>& rows) {
    std::vector<std::string> ranks;
    // The gap is tested first, then the missing number. A row's Placement is 0-based, unlike a
    // member's, hence the + 1.
    for (const Row& row : rows)
        ranks.push_back(row.Gap() ? "..." : row.Index == 0 ? "" : std::to_string(row.Placement + 1));
    return ranks;
}

std::vector<int> Slots(const std::vector<Row>& rows) {
    std::vector<int> slots;
    for (const Row& row : rows) slots.push_back(row.Position);
    return slots;
}

int SelfRows(const std::vector<Row>& rows) {
    int count = 0;
    for (const Row& row : rows) count += row.IsSelf ? 1 : 0;
    return count;
}

class LeaderboardRowsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(LeaderboardRowsTest, UserInTheTopTenDrawsTheFirstTenRanked) {
    // Twelve members with the user at 4: the user is within the first ten, so ranks 11 and 12 are
    // cut and no gap is needed.
    const auto members = Ranked(12, 4);
    const auto rows = LeaderboardRows::Display(members, "own.png");
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(Ranks(rows), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(Slots(rows), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(rows[3].IsSelf);
    EXPECT_EQ(SelfRows(rows), 1);
    // A ranked user keeps the picture from the list; the "own.png" argument is not used.
    EXPECT_EQ(rows[3].Url, "pic/Me");
}

TEST_F(LeaderboardRowsTest, UserLastAtRank57FollowsEightRowsAndTheGap) {
    auto members = Ranked(10);
    // Eleven entries in all. Eight ranked rows, the gap and the user fill the ten slots, so ranks
    // 9 and 10 are left out.
    members.push_back(Member(57, 3, true));
    const auto before = members.size();
    const auto rows = LeaderboardRows::Display(members, "own.png");
    EXPECT_EQ(Ranks(rows), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "...", "57"}));
    EXPECT_EQ(Slots(rows), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(rows[8].Name, "...");
    EXPECT_EQ(rows[8].Url, "...");
    EXPECT_FALSE(rows[8].IsSelf);
    EXPECT_TRUE(rows[9].IsSelf);
    // The list itself is left as it came.
    EXPECT_EQ(members.size(), before);
    EXPECT_TRUE(members.back().Is_Self);
}

TEST_F(LeaderboardRowsTest, UnrankedUserShowsOwnPictureWithoutNumberBelowTheGap) {
    auto members = Ranked(5);
    // A placement of 0 marks the user as unranked, so the row must go last whatever its place in
    // the list.
    LeaderboardMember user = Member(0, 0, true);
    members.insert(members.begin() + 2, user); // wherever the back end put it
    const auto rows = LeaderboardRows::Display(members, "own.png");
    EXPECT_EQ(Ranks(rows), (std::vector<std::string>{"1", "2", "3", "4", "5", "...", ""}));
    const Row& own = rows.back();
    EXPECT_TRUE(own.IsSelf);
    EXPECT_EQ(own.Url, "own.png");
    // Five ranked rows take slots 0 to 4 and the gap takes 5, which leaves 6 for the user.
    EXPECT_EQ(own.Position, 6);
    EXPECT_EQ(own.Placement, 6);
    EXPECT_EQ(SelfRows(rows), 1);
}

TEST_F(LeaderboardRowsTest, UserAmongTheFirstEightButUnrankedIsDrawnOnce) {
    auto members = Ranked(11);
    // Replaces rank 2 by the unranked user. The row must be skipped when the first eight are
    // gathered, otherwise the user would appear there and again at the end.
    members[1] = Member(0, 97, true);
    const auto rows = LeaderboardRows::Display(members, "own.png");
    EXPECT_EQ(SelfRows(rows), 1);
    EXPECT_TRUE(rows.back().IsSelf);
    // Rank 9 moves up to fill the eighth row, and the others keep the ranks they were sent with: 2
    // stays missing.
    EXPECT_EQ(Ranks(rows), (std::vector<std::string>{"1", "3", "4", "5", "6", "7", "8", "9", "...", ""}));
}

TEST_F(LeaderboardRowsTest, ShortListWithoutTheUserKeepsEveryRowAndTheGap) {
    const auto rows = LeaderboardRows::Display(Ranked(5), "own.png");
    // Without the user in the list, the gap is the last row and no own row follows it.
    EXPECT_EQ(Ranks(rows), (std::vector<std::string>{"1", "2", "3", "4", "5", "..."}));
    EXPECT_EQ(SelfRows(rows), 0);
}

TEST_F(LeaderboardRowsTest, EmptyListDrawsNothing) {
    EXPECT_TRUE(LeaderboardRows::Display({}, "own.png").empty());
}

TEST_F(LeaderboardRowsTest, EqualValuesShareTheirRank) {
    auto members = Ranked(4, 1);
    members[2].Placement = members[1].Placement;
    members[2].Days = members[1].Days;
    const auto rows = LeaderboardRows::Display(members, "");
    // Two members at rank 2 are followed by 4, not 3: a shared rank uses up the places of all who
    // share it.
    EXPECT_EQ(Ranks(rows), (std::vector<std::string>{"1", "2", "2", "4"}));
}

// Positions are 1-based ranks. moves is the expected return value, and it also selects which of
// the two checks in the test applies.
struct MoveCase {
    const char* name;
    int count, oldPosition, newPosition;
    bool moves;
};

const MoveCase moveCases[] = {
    {"Climb", 10, 7, 3, true},
    {"Fall", 10, 3, 5, true},
    {"SamePlace", 10, 4, 4, false},
    {"NoOldPlace", 10, 0, 3, false},
    {"OldPlaceBeyondTheList", 5, 7, 3, false},
    {"OldPlaceBeyondTheDrawnRows", 14, 12, 3, false},
};

class LeaderboardMoveTest : public LeaderboardRowsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(LeaderboardMoveTest, ListIsReorderedOnlyForAMoveThatCanBeDrawn) {
    const MoveCase& c = GetParam();
    // The list arrives with the user already at the new rank, which is the state PutBackForMove
    // starts from.
    auto members = Ranked(c.count, c.newPosition);
    const auto before = members;
    EXPECT_EQ(LeaderboardRows::PutBackForMove(members, c.oldPosition, c.newPosition), c.moves);
    // A refused move must leave names and ranks as they were, so a caller can draw the list as
    // sent.
    if (!c.moves) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            EXPECT_EQ(members[i].Name, before[i].Name);
            EXPECT_EQ(members[i].Placement, before[i].Placement);
        }
        return;
    }
    EXPECT_TRUE(members[static_cast<std::size_t>(c.oldPosition - 1)].Is_Self);
    // All values differ, so after the move the ranks simply count up from 1, whoever stands there.
    for (std::size_t i = 0; i < members.size(); ++i) EXPECT_EQ(members[i].Placement, static_cast<int>(i) + 1);
}

INSTANTIATE_TEST_SUITE_P(Moves, LeaderboardMoveTest, ::testing::ValuesIn(moveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaderboardRowsTest, MoveRefusedWhenTheNewRankIsNotTheUser) {
    // The user is at rank 5 but the move claims rank 3, where User3 stands. Going ahead would move
    // the wrong member.
    auto members = Ranked(10, 5);
    EXPECT_FALSE(LeaderboardRows::PutBackForMove(members, 7, 3));
    EXPECT_EQ(members[2].Name, "User3");
}

TEST_F(LeaderboardRowsTest, PutBackRenumbersEqualValuesToOneRank) {
    auto members = Ranked(5, 2);
    members[1].Days = 50;
    members[2].Days = 50; // the row that lands below the user keeps an equal value
    // The user goes from index 1 to 2 and User3 moves up to index 1. Both have 50, so both hold
    // rank 2, although the user is third in the list.
    ASSERT_TRUE(LeaderboardRows::PutBackForMove(members, 3, 2));
    EXPECT_EQ(members[1].Name, "User3");
    EXPECT_TRUE(members[2].Is_Self);
    EXPECT_EQ(members[2].Placement, 2);
}

TEST_F(LeaderboardRowsTest, RenumberingKeepsEqualValuesTogetherAndSkipsTheGap) {
    // Values 10, 8, 8, gap, 8: the gap row and the row after it take their own index.
    const std::vector<int> points = {10, 8, 8, -1, 8};
    const std::vector<int> placements = {5, 0, 0, 0, 0};
    // The first row keeps its given 5. The second differs from it and takes its index 1, and the
    // third equals the second and shares that 1. The gap takes 3, and the last row takes 4 even
    // though its 8 occurs above the gap.
    EXPECT_EQ(LeaderboardRows::Renumbered(points, placements), (std::vector<int>{5, 1, 1, 3, 4}));
}

} // namespace
