#pragma once
#include "backend/LeaderboardsData.h"

#include <string>
#include <vector>

// How both leaderboard screens turn a member list into drawn rows, and how the filtered board
// puts the user back at the former rank before the rank move plays.
class LeaderboardRows {
public:
    static constexpr int TopRows = 10;
    // Rows above the gap row when the user is below the top ten.
    static constexpr int RowsAboveGap = 8;
    inline static const std::string GapText = "...";

    // One drawn row, as the row component's Set takes it.
    struct Row {
        std::string Name;
        std::string Days;
        std::string Url;
        bool IsSelf = false;
        int Position = 0;  // slot from the top
        int Placement = 0; // 0-based rank
        int Index = 0;     // the back end's rank; 0 writes no number, -1 marks the gap row
        bool Gap() const { return Index == -1; }
    };

    // One of the first ten entries is the user, ranked.
    static bool UserInTopTen(const std::vector<Data::LeaderboardMember>& members);
    // The rows for a member list, which stays as it is. Below the top ten the user's own entry is
    // taken out wherever it stands (every entry marked as the user, so it is never drawn twice), at
    // most eight others are kept, then the gap row and the user's row follow. An unranked user shows
    // ownPicture.
    static std::vector<Row> Display(const std::vector<Data::LeaderboardMember>& members,
                                    const std::string& ownPicture);

    // Puts the user's entry (at newPosition) back at oldPosition (1-based ranks) and renumbers the
    // ranks, so that the move to the new rank can be played on the drawn rows. Only when that move
    // can be drawn: both ranks set, different, within the drawn top rows, and the entry at the new
    // rank is the user. Returns whether it reordered; the list stays as it is otherwise.
    static bool PutBackForMove(std::vector<Data::LeaderboardMember>& members, int oldPosition, int newPosition);

    // 0-based ranks after a step of the move: row 0 keeps its own; each later row takes its index,
    // or the rank of the row above when both carry the same value (never for the gap row, value -1).
    static std::vector<int> Renumbered(const std::vector<int>& points, const std::vector<int>& placements);
};
