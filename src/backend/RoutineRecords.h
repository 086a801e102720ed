/*
 * Each struct holds the fields of one request body, and the JSON_RECORD line after it names the
 * same fields for the conversion by platform::ToJson. A new field therefore needs an entry in both
 * places.
 */
#pragma once
// Request bodies of the routine connector.
#include "platform/base/JsonRecord.h"

#include <string>
#include <vector>

struct GetRoutineData {
    int time = 0; // minutes
    int routine_id = 0;
    std::vector<int> roots;      // pose ids; empty: no restriction
    std::vector<int> body_parts; // body filter ids; empty: no restriction
    int reduced_audio = 0;
    int fast_paced = 0;
    int sport_id = 0;
    int stretching_style = 0;
    int gender = 0;
    int app_version = 0;
    int language = 0; // 1 English, 2 Spanish, 3 French
    std::string device_info;
};
JSON_RECORD(GetRoutineData, time, routine_id, roots, body_parts, reduced_audio, fast_paced, sport_id,
            stretching_style, gender, app_version, language, device_info)

struct HistData {
    int routine_id = 0;
    int poses_completed = 0;
    int workout_length = 0;          // seconds
    std::vector<float> pose_lengths; // seconds per pose
    // Start of the run in UTC, with its local form next; the time of sending stands in for an
    // absent one.
    std::string datetime;
    std::string datetime_local;
    std::string timezone;
    int language = 0;
};
JSON_RECORD(HistData, routine_id, poses_completed, workout_length, pose_lengths, datetime, datetime_local, timezone,
            language)

struct RoutineStretchingStatus {
    // Filled by position in SendRoutineStarted, so swapping these two would still compile.
    int minutes = 0;
    int notification = 0;
};
JSON_RECORD(RoutineStretchingStatus, minutes, notification)

struct UpdateTimezoneData {
    std::string timezone;
};
JSON_RECORD(UpdateTimezoneData, timezone)

struct TestData {
    // SetTestFlag also fills these by position: flag, map id, version.
    int test = 0;
    int root_map_id = 0;
    int app_version = 0;
};
JSON_RECORD(TestData, test, root_map_id, app_version)
