/*
 * Decides which members of a leaderboard are drawn, in which slots and with which ranks. Display
 * turns the member list into rows that LeaderboardMember can draw. For a rank move, PutBackForMove
 * first restores the former order in the list, and Renumbered then works out the ranks after each
 * step as LeaderbordAnimation swaps the drawn rows. The list uses 1-based ranks with 0 for none,
 * while the rows use 0-based ones.
 */
#include "challenges/LeaderboardRows.h"

#include <algorithm>

using Data::LeaderboardMember;

namespace {

LeaderboardRows::Row Ranked(const LeaderboardMember& member, int slot) {
    // A rank below 1 is none (0-based -1); the subtraction cannot run past the int range.
    const int placement = member.Placement > 0 ? member.Placement - 1 : -1;
    return {member.Name, std::to_string(member.Days), member.Url, member.Is_Self, slot, placement, member.Index};
}

} // namespace

bool LeaderboardRows::UserInTopTen(const std::vector<LeaderboardMember>& members) {
    const auto end = members.begin() + std::min<std::size_t>(members.size(), TopRows);
    // A user without a rank does not count even when listed among the first ten, so Display gives
    // that user the layout with the gap row.
    return std::any_of(members.begin(), end,
                       [](const LeaderboardMember& member) { return member.Is_Self && member.Placement != 0; });
}

std::vector<LeaderboardRows::Row> LeaderboardRows::Display(const std::vector<LeaderboardMember>& members,
                                                           const std::string& ownPicture) {
    std::vector<Row> rows;
    if (members.empty()) return rows;
    if (UserInTopTen(members)) {
        const int count = std::min<int>(static_cast<int>(members.size()), TopRows);
        for (int i = 0; i < count; ++i) rows.push_back(Ranked(members[i], i));
        return rows;
    }
    const auto user = std::find_if(members.begin(), members.end(), [](const LeaderboardMember& m) { return m.Is_Self; });
    std::vector<LeaderboardMember> others;
    for (const LeaderboardMember& member : members)
        if (!member.Is_Self) others.push_back(member);
    // With 15 members and the user at rank 12, eight others fill slots 0 to 7, the gap row takes
    // slot 8 and the user slot 9, ten rows in all.
    if (others.size() > static_cast<std::size_t>(RowsAboveGap)) others.resize(RowsAboveGap);
    const int k = static_cast<int>(others.size());
    for (int i = 0; i < k; ++i) rows.push_back(Ranked(others[i], i));
    // LeaderboardMember::Set knows the gap row by GapText in the Url field. The row is added even
    // when no entry is the user, and is then the last one.
    rows.push_back({GapText, GapText, GapText, false, k, k, -1});
    if (user != members.end()) {
        if (user->Placement != 0) {
            rows.push_back(Ranked(*user, k + 1));
        } else {
            // Unranked: the user's own picture, placed one below the gap row, and with Index 0 no number.
            rows.push_back({user->Name, std::to_string(user->Days), ownPicture, user->Is_Self, k + 1, k + 1, user->Index});
        }
    }
    return rows;
}

bool LeaderboardRows::PutBackForMove(std::vector<LeaderboardMember>& members, int oldPosition, int newPosition) {
    const int drawn = std::min<int>(static_cast<int>(members.size()), TopRows);
    if (oldPosition <= 0 || newPosition <= 0 || oldPosition == newPosition) return false;
    if (oldPosition > drawn || newPosition > drawn) return false;
    if (!members[newPosition - 1].Is_Self) return false;
    // Copied out first, as the erase destroys the entry. For a climb from 5 to 2, index 1 is taken
    // out, the next three entries move up, and the user goes in at index 4.
    LeaderboardMember user = members[newPosition - 1];
    members.erase(members.begin() + (newPosition - 1));
    members.insert(members.begin() + (oldPosition - 1), std::move(user));
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Equal values share a rank and the next one skips ahead: 50, 40, 40, 30 get ranks 1, 2,
        // 2, 4.
        if (i > 0 && members[i].Days == members[i - 1].Days)
            members[i].Placement = members[i - 1].Placement;
        else
            members[i].Placement = static_cast<int>(i) + 1;
    }
    return true;
}

std::vector<int> LeaderboardRows::Renumbered(const std::vector<int>& points, const std::vector<int>& placements) {
    std::vector<int> result = placements;
    for (std::size_t j = 1; j < result.size() && j < points.size(); ++j) {
        const bool gap = points[j] == -1 || points[j - 1] == -1;
        // The same values 50, 40, 40, 30 get 1, 1 and 3 for the later rows, 0-based. Reading
        // result[j - 1] and not the old placement carries a shared rank down a longer run of ties.
        result[j] = !gap && points[j] == points[j - 1] ? result[j - 1] : static_cast<int>(j);
    }
    return result;
}
