#pragma once

// The dashboard's current tab. The filtered leaderboard reads Weekly and Monthly as its periods.
enum class DashboardTabs {
    None = 0,
    Weekly = 1,
    Monthly = 2,
    History = 3,
};
