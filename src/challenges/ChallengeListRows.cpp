/*
 * Works out which rows are open invitations or can be nudged, puts the list's own rows above the
 * back end's, and picks where the list goes after a page. It works on the rows passed in and keeps
 * no state between calls. BackendRow leaves the list's own rows out of both checks, so a row added
 * earlier has no say in whether another is due.
 */
#include "challenges/ChallengeListRows.h"

#include "challenges/model/ChallengeStates.h"

#include <algorithm>
#include <climits>

namespace {

bool BackendRow(const ChallengeItem& row) { return !row.NudgeItem && !row.PendingItem; }

} // namespace

int ChallengeListRows::PendingInvitations(const std::vector<ChallengeItem>& rows) {
    int count = 0;
    for (const ChallengeItem& row : rows) {
        if (!BackendRow(row) || row.IsOwner) continue;
        // One pending entry of the user's is enough, and the row still counts once if several
        // match.
        const bool unanswered = std::any_of(row.Members.begin(), row.Members.end(), [](const ChallengeMember& member) {
            return member.IsCurrentMember && member.ChallengeState == ToCode(ChallengeStates::Pending);
        });
        if (unanswered) ++count;
    }
    return count;
}

bool ChallengeListRows::AnyNudgeable(const std::vector<ChallengeItem>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const ChallengeItem& row) {
        return BackendRow(row) && std::any_of(row.Members.begin(), row.Members.end(), [](const ChallengeMember& member) {
                   return !member.IsCurrentMember && member.CanNudge == 1;
               });
    });
}

int ChallengeListRows::SyntheticCount(const std::vector<ChallengeItem>& rows) {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const ChallengeItem& row) { return !BackendRow(row); }));
}

void ChallengeListRows::AddSyntheticRows(std::vector<ChallengeItem>& rows, ChallengeTabs currentTab, int& totalCount) {
    auto holds = [&rows](bool ChallengeItem::*flag) {
        return std::any_of(rows.begin(), rows.end(), [flag](const ChallengeItem& row) { return row.*flag; });
    };
    if (currentTab == ChallengeTabs::Active && !holds(&ChallengeItem::NudgeItem) && AnyNudgeable(rows)) {
        ChallengeItem nudgeAll;
        nudgeAll.NudgeItem = true;
        rows.insert(rows.begin(), nudgeAll);
    }
    if (currentTab == ChallengeTabs::Pending && !holds(&ChallengeItem::PendingItem) && PendingInvitations(rows) >= 2) {
        ChallengeItem acceptAll;
        acceptAll.PendingItem = true;
        rows.insert(rows.begin(), acceptAll);
    }
    // The back end's count may be anything up to the int range; the sum stops at its end.
    const int synthetic = SyntheticCount(rows);
    // Expects the back end's own count on each call, because rows added earlier are counted in
    // again. With 25 in total and a first page of 10, a nudge-all row makes it 26 against 11 held.
    totalCount = totalCount > INT_MAX - synthetic ? INT_MAX : totalCount + synthetic;
}

ChallengeListRows::Placement ChallengeListRows::AfterPage(int detailsIndex, ChallengeTabs lastTab,
                                                          ChallengeTabs currentTab, int held) {
    // With details opened on row 12 of the same tab and 10 rows held, the answer is NextPage; once
    // 20 are held it is AtDetailsRow.
    if (detailsIndex == -1 || lastTab != currentTab) return Placement::RememberedRow;
    if (detailsIndex < held) return Placement::AtDetailsRow;
    return Placement::NextPage;
}

int ChallengeListRows::ClampToRows(int index, int count) {
    // An empty list would give std::clamp the bounds 0 and -1, which it does not allow. With 10
    // rows, index 15 becomes 9.
    if (count <= 0) return 0;
    return std::clamp(index, 0, count - 1);
}
