#pragma once
#include <chrono>

// One day of the dashboard history. Header-only so the back-end client can fill it.
struct HistoryItem {
    // The day as the back end wrote it (its wall-clock time, no zone applied).
    std::chrono::sys_seconds Date{};
    int Points = 0;
    // Points earned through friends.
    int FriendPoints = 0;
    // The minutes stretched that day.
    int Offset = 0;

    // The row's height in the history list.
    float Height() const { return 50.0f; }
};
