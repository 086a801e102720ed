/*
 * Checks the exact JSON text that platform::ToJson makes of several request records, since a test
 * on parsed values would miss a changed key order.
 */
#include "backend/FavoritesRecords.h"
#include "backend/GoalData.h"
#include "backend/SessionRecords.h"
#include "platform/base/JsonRecord.h"

#include <gtest/gtest.h>

// Request bodies are the records' fields under their own names, in declaration order.
TEST(RequestRecords, BodiesKeepKeyOrderDefaultsAndEmptyTexts) {
    struct Case {
        const char* name;
        std::string body;
        const char* expected;
    };
    // Just the two ids are set; the body must still carry the other keys, with 0 for numbers and
    // "" for texts.
    FavoritesAdd favorite;
    favorite.routine_id = 12;
    favorite.stop_id = 3;
    const Case cases[] = {
        {"fresh goal", platform::ToJson(GoalData{}),
         R"({"stretch_status":2,"time_by_day":15,"days_per_week":3,"current_minutes":0,"goal_reached":0.0,"set_goal":0})"},
        {"favourite with unset texts", platform::ToJson(favorite),
         R"({"routine_id":12,"workout_name":"","stop_id":3,"sport_id":0,"reduced_audio":0,"fast_paced":0,"poses_count":0,"body_filters_count":0,"sport_description":""})"},
        {"favourite delete", platform::ToJson(FavoritesDelete{7}), R"({"fav_id":7})"},
        {"error report", platform::ToJson(LogData{}),
         R"({"user_id":0,"device_info":"","error_code":"","os_version":"","date":""})"},
        {"refresh", platform::ToJson(RefreshTokenSend{"Europe/Paris"}), R"({"timezone":"Europe/Paris"})"},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the case name tells which one
    // failed.
    for (const Case& c : cases) EXPECT_EQ(c.body, c.expected) << c.name;
}
