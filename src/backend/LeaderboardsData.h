#pragma once
#include <string>
#include <vector>

namespace Data {

// One leaderboard row as the back end sends it (the row view of the same name belongs to the screens).
struct LeaderboardMember {
    std::string Name;
    // The row's value: streak days, or minutes or workouts in the filtered leaderboard.
    int Days = 0;
    int Placement = 0;
    // Picture address.
    std::string Url;
    int Index = 0;
    // The user's own row.
    bool Is_Self = false;
};

} // namespace Data

// One streak range and the share of users in it.
struct LeadeboardCategory {
    std::string Name;
    // As the back end writes it.
    std::string Percent;
    // "1-6", or "30+" for a range without maximum.
    std::string MinMax;
};

// The three values of a filtered leaderboard query while its address is built.
struct LeaderbordFiltersData {
    // 1 consecutive days, 2 minutes, 3 workouts.
    int type = 0;
    // 1 week, 2 month, 3 year.
    int period = 0;
    // "yyyy-MM-dd HH:mm:ss".
    std::string date;
};

// The leaderboards (one shared instance; a logout returns it to its first state). The popup and the filtered screen share Members.
struct LeaderboardsData {
    std::vector<Data::LeaderboardMember> Members;
    std::vector<LeadeboardCategory> Categories;
    // The name of the user's streak range.
    std::string UserCategory;
    // The user's place now and before (filtered leaderboard); OldPosition never lies beyond the rows.
    int NewPosition = 0;
    int OldPosition = 0;
    // The user's own value in the filtered leaderboard.
    int Points = 0;
    // Set by a filtered answer, never cleared: the filtered screen animates the move only then.
    bool PlayAnimation = false;
};
