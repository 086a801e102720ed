#pragma once
#include "platform/base/JsonRecord.h"

// The user's stretching goal (one shared instance); also the body of the goal add and update requests.
struct GoalData {
    int stretch_status = 2;
    int time_by_day = 15;
    int days_per_week = 3;
    int current_minutes = 0;
    double goal_reached = 0; // 1 or more: today's goal is reached
    int set_goal = 0;
};
JSON_RECORD(GoalData, stretch_status, time_by_day, days_per_week, current_minutes, goal_reached, set_goal)
