/*
 * Checks the list's row rules as plain functions on vectors, with no scene or server.
 * AddSyntheticRows changes the rows and the total it is given: it puts an accept-all or nudge-all
 * row at the front when the tab and rows call for one, and counts such rows into the total.
 * AfterPage and ClampToRows then decide where the list stands after a page has come in. The small
 * builders make rows that differ in just the fields these rules look at.
 */
#include "challenges/ChallengeListRows.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

ChallengeMember Member(bool current, int state, int canNudge = 0) {
    ChallengeMember member;
    member.IsCurrentMember = current;
    member.ChallengeState = state;
    member.CanNudge = canNudge;
    return member;
}

// By default the user has not answered, state 0, and is not the owner, which is the kind of row
// that counts towards accept-all.
ChallengeItem Invitation(int id, bool owner = false, int userState = 0) {
    ChallengeItem row;
    row.ChallengeId = id;
    row.IsOwner = owner;
    row.Members = {Member(true, userState), Member(false, 1)};
    return row;
}

ChallengeItem Running(int id, int canNudge, bool group = false) {
    ChallengeItem row;
    row.ChallengeId = id;
    row.ChallengeState = 2;
    row.GroupChallenge = group;
    // The user's own nudge flag is 1 in every such row, so a rule that forgot to skip the current
    // member would ask for a nudge-all row even where no opponent may be nudged.
    row.Members = {Member(true, 2, 1), Member(false, 2, canNudge)};
    return row;
}

// Two rows must qualify. With Invitation(1) and an owned Invitation(2), one is left after the
// owned row is skipped, so nothing is added.
TEST(ChallengeListRowsTest, AcceptAllRowNeedsTwoUnansweredInvitations) {
    struct Case {
        const char* name;
        std::vector<ChallengeItem> rows;
        ChallengeTabs tab;
        bool acceptAll;
    } cases[] = {
        {"One", {Invitation(1)}, ChallengeTabs::Pending, false},
        {"Two", {Invitation(1), Invitation(2)}, ChallengeTabs::Pending, true},
        {"OwnedDoNotCount", {Invitation(1), Invitation(2, true)}, ChallengeTabs::Pending, false},
        {"AnsweredDoNotCount", {Invitation(1), Invitation(2, false, 1)}, ChallengeTabs::Pending, false},
        {"OnlyOnPending", {Invitation(1), Invitation(2)}, ChallengeTabs::Active, false},
    };
    // The reference is not const because the call inserts into the case's own rows; the size is
    // taken beforehand for comparison.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int backendRows = static_cast<int>(c.rows.size());
        int total = backendRows;
        ChallengeListRows::AddSyntheticRows(c.rows, c.tab, total);
        EXPECT_EQ(c.rows.front().PendingItem, c.acceptAll);
        EXPECT_EQ(static_cast<int>(c.rows.size()), backendRows + (c.acceptAll ? 1 : 0));
        EXPECT_EQ(total, static_cast<int>(c.rows.size()));
    }
}

TEST(ChallengeListRowsTest, NudgeAllRowOnceOnActiveWhenSomeOpponentMayBeNudged) {
    std::vector<ChallengeItem> rows{Running(1, 0), Running(2, 1, true)};
    int total = 12;
    ChallengeListRows::AddSyntheticRows(rows, ChallengeTabs::Active, total);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].NudgeItem);
    EXPECT_EQ(total, 13);

    // The second page: no second synthetic row, and the new total (set afresh by the answer) counts it again.
    rows.push_back(Running(3, 1));
    // The answer's total replaces the old one, so it lacks the synthetic row again. The call must
    // add 1 for the row already held, 12 to 13, without inserting another.
    total = 12;
    ChallengeListRows::AddSyntheticRows(rows, ChallengeTabs::Active, total);
    EXPECT_EQ(ChallengeListRows::SyntheticCount(rows), 1);
    EXPECT_EQ(total, 13);

    std::vector<ChallengeItem> nobody{Running(1, 0), Running(2, 0)};
    total = 2;
    ChallengeListRows::AddSyntheticRows(nobody, ChallengeTabs::Active, total);
    EXPECT_EQ(nobody.size(), 2u);
    EXPECT_EQ(total, 2);
}

// The total may be any int, negative ones included. Adding one row gives -5 to -4, but INT_MAX
// stays INT_MAX, since a signed overflow would be undefined behaviour.
TEST(ChallengeListRowsTest, CountOfAnySizeTakesTheSyntheticRowsWithoutOverflow) {
    const struct {
        int count, total;
    } cases[] = {{12, 13}, {0, 1}, {-5, -4}, {INT_MIN, INT_MIN + 1}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<ChallengeItem> rows{Running(1, 1), Running(2, 0)};
        int total = c.count;
        ChallengeListRows::AddSyntheticRows(rows, ChallengeTabs::Active, total);
        ASSERT_TRUE(rows.front().NudgeItem);
        EXPECT_EQ(total, c.total);
    }
}

TEST(ChallengeListRowsTest, AcceptAllRowEndsOnTopOfNudgeAllRow) {
    // Both rows are only ever wanted on different tabs, but a list that holds both keeps accept-all on top.
    std::vector<ChallengeItem> rows{Invitation(1), Invitation(2)};
    ChallengeItem nudgeAll;
    nudgeAll.NudgeItem = true;
    rows.insert(rows.begin(), nudgeAll);
    int total = 2;
    // The nudge-all row was put in by hand and is not in the total of 2. Adding the accept-all row
    // makes two synthetic rows, hence 4.
    ChallengeListRows::AddSyntheticRows(rows, ChallengeTabs::Pending, total);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].PendingItem);
    EXPECT_TRUE(rows[1].NudgeItem);
    EXPECT_EQ(total, 4);
}

TEST(ChallengeListRowsTest, PageAnswerPlacesListAtDetailsRowOrAsksForMore) {
    using P = ChallengeListRows::Placement;
    // With no details row (-1), or with two differing tabs, the list goes to its remembered row.
    // On the same tab, row 3 of 10 is already held, while row 15 is not and needs another page.
    EXPECT_EQ(ChallengeListRows::AfterPage(-1, ChallengeTabs::Active, ChallengeTabs::Active, 10), P::RememberedRow);
    EXPECT_EQ(ChallengeListRows::AfterPage(3, ChallengeTabs::Pending, ChallengeTabs::Active, 10), P::RememberedRow);
    EXPECT_EQ(ChallengeListRows::AfterPage(3, ChallengeTabs::Active, ChallengeTabs::Active, 10), P::AtDetailsRow);
    EXPECT_EQ(ChallengeListRows::AfterPage(15, ChallengeTabs::Active, ChallengeTabs::Active, 10), P::NextPage);
    // The last valid index of 12 rows is 11. An empty list gives 0 and not -1.
    EXPECT_EQ(ChallengeListRows::ClampToRows(15, 12), 11);
    EXPECT_EQ(ChallengeListRows::ClampToRows(-3, 12), 0);
    EXPECT_EQ(ChallengeListRows::ClampToRows(4, 0), 0);
}

} // namespace
