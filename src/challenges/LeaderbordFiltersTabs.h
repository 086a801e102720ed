#pragma once

// The filtered leaderboard's measure, sent as "type".
enum class LeaderbordFiltersTabs : int {
    None = 0,
    Consecutive = 1,
    Minutes = 2,
    Workouts = 3,
};
