#pragma once
#include "home/model/HistoryItem.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// One day of the minutes graph.
struct DashboardDay {
    // The day's label as the back end sends it.
    std::string Name;
    // The day as the back end wrote it (its wall-clock time, no zone applied).
    std::chrono::sys_seconds Date{};
    // The minutes of that day.
    int Points = 0;
};

struct DashboardWeek {
    std::vector<DashboardDay> Days;
};

// What the progress dashboard shows (one shared instance; a logout returns it to its first state).
struct DashboardData {
    // The graph of the last weekly or monthly answer: one week holding every day of the answer.
    std::vector<DashboardWeek> DataPerWeek;
    // The current streak.
    int ConsecutiveDays = 0;
    // The longest streak ever.
    int HighestConsecutiveDays = 0;
    int CurrentPoints = 0;
    int CurrentFriendPoints = 0;
    // The back end's text.
    std::string CurrentMinutes;
    int LifetimePoints = 0;
    int LifetimeFriendPoints = 0;
    std::string LifetimeMinutes;
    // The goal's minutes a day.
    int DailyGoal = 0;
    // The history pages received so far; absent until the first page, emptied only by the dashboard.
    std::optional<std::vector<HistoryItem>> History;
};

// The lifetime figures of the dashboard's leaderboard hub, as the back end writes them (one shared instance).
struct DashbordLeaderboardData {
    std::string WorkoutTime;
    std::string TotalDays;
    std::string ConsecutiveDays;
};
