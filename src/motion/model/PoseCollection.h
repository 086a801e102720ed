#pragma once
#include "motion/model/Clothes.h"
#include "motion/model/Pose.h"
#include "platform/base/JsonRecord.h"

#include <string>
#include <vector>

// The routine record: the poses in playing order, greetings, audio and the coach's outfit.
struct PoseCollection {
    int user_id = 0;
    std::string workout_date;
    int requested_length = 0;
    int expected_length = 0;
    std::string updated_at;
    std::string created_at;
    std::vector<Kestrova::Pose> poses;
    int routine_id = 0;
    int start_greet = 0;
    int end_greet = 0;
    std::string start_audio;
    std::string end_audio;
    std::string errorCode;
    bool hasvalue = false;
    // The background index the routine plays in; set at intake, the sent value is ignored.
    int tour = 0;
    // Empty means the default outfit.
    std::vector<Clothes> clothes;
};
JSON_RECORD(PoseCollection, user_id, workout_date, requested_length, expected_length, updated_at, created_at, poses,
            routine_id, start_greet, end_greet, start_audio, end_audio, errorCode, hasvalue, tour, clothes)
