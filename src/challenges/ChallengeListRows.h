#pragma once
#include "challenges/model/ChallengeItem.h"
#include "challenges/model/ChallengeTabs.h"

#include <vector>

// The challenge list's decisions about its rows that need no screen: the rows it adds of its own at
// the top (accept-all on Pending, nudge-all on Active) and where the list goes after a page.
class ChallengeListRows {
public:
    // Rows the user was invited to (not owned) and has not answered; a row without a user member is not counted.
    static int PendingInvitations(const std::vector<ChallengeItem>& rows);
    // Whether some back-end row has a member other than the user who may be nudged now.
    static bool AnyNudgeable(const std::vector<ChallengeItem>& rows);
    static int SyntheticCount(const std::vector<ChallengeItem>& rows);
    // Puts the nudge-all row (Active) and the accept-all row (Pending, two invitations or more) at the top
    // once, the accept-all row above, and counts every synthetic row held into totalCount, so that the
    // next-page check compares rows with rows.
    static void AddSyntheticRows(std::vector<ChallengeItem>& rows, ChallengeTabs currentTab, int& totalCount);

    enum class Placement { RememberedRow, AtDetailsRow, NextPage };
    // After a page with rows: the remembered row (no details row, or it was opened on another tab), the row
    // whose details were open, or one more page while that row is not held yet.
    static Placement AfterPage(int detailsIndex, ChallengeTabs lastTab, ChallengeTabs currentTab, int held);
    // A row index the list can jump to: within 0 and the last row.
    static int ClampToRows(int index, int count);
};
