/*
 * Checks how the demo composes a stretch routine and how a saved one is played again. The first
 * test calls DemoRoutines directly with the shipped demo content, so its expected poses depend on
 * that content. The second goes through the HTTP API, where a routine id belongs to the user who
 * received it.
 */
#include "loopback/DemoRoutines.h"
#include "DemoBackendFixture.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

std::vector<std::string> Names(const json& routine) {
    std::vector<std::string> names;
    for (const json& pose : routine["poses"]) names.push_back(pose["pose_name"]);
    return names;
}

// Poses are taken in order and repeated until the time is filled: one lunge fills a minute that
// takes two side bends, so two minutes hold side, fold and lunge. When a filter matches nothing,
// all poses are used and not_enough_poses is 1.
TEST(DemoRoutineRules, ARoutineHoldsTheAskedPosesForTheAskedMinutes) {
    loopback::DemoRoutines routines;
    ASSERT_TRUE(routines.Load(platform::Content::Path("demo")));
    const std::string side = "Standing Side Bend", fold = "Standing Forward Fold", lunge = "Low Lunge";
    struct Case {
        const char* what;
        json request;
        std::vector<std::string> poses;
        int notEnough;
    } cases[] = {
        {"two minutes of every pose", {{"time", 2}}, {side, fold, lunge}, 0},
        {"three minutes repeat them", {{"time", 3}}, {side, fold, lunge, side, fold}, 0},
        {"the standing poses alone (pose list ids 1 and 2)", {{"time", 2}, {"roots", {1, 2}}}, {side, fold, side}, 0},
        {"the lunge alone", {{"time", 1}, {"roots", {7}}}, {lunge}, 0},
        {"the knees (13) only the lunge stretches", {{"time", 1}, {"body_parts", {13}}}, {lunge}, 0},
        {"the left shoulder (10) and a pose list id", {{"time", 1}, {"body_parts", {10}}, {"roots", {1}}}, {side, side}, 0},
        {"poses the demo does not have", {{"time", 1}, {"roots", {11}}}, {side, fold}, 1},
    };
    for (const auto& c : cases) {
        const json routine = routines.Compose(c.request);
        EXPECT_EQ(Names(routine), c.poses) << c.what;
        EXPECT_EQ(routine["not_enough_poses"], c.notEnough) << c.what;
        EXPECT_EQ(routine["requested_length"], c.request["time"]) << c.what;
        int length = 0;
        for (const json& pose : routine["poses"]) length += pose["length"].get<int>();
        // The expected length is the sum of the poses' own lengths, while the requested length
        // repeats the time asked for.
        EXPECT_EQ(routine["expected_length"], length) << c.what;
    }
}

// Gives these tests a suite name of their own, as googletest does not allow TEST and TEST_F in one
// suite.
class DemoRoutineRequests : public DemoBackendFixture {};

TEST_F(DemoRoutineRequests, AFavouriteKeepsItsRoutineAndItsLength) {
    const std::string token = SignedUp("ana@demo.invalid");
    // Routine id 0 asks for a new routine, which comes back with a positive id.
    const json routine = Post("/api/routines/get_new", {{"time", 3}, {"routine_id", 0}, {"roots", json::array()}}, token).Body["routine"];
    const int id = routine["routine_id"];
    EXPECT_GT(id, 0);
    Post("/api/favorites/set", {{"routine_id", id}, {"workout_name", "Mine"}}, token);
    EXPECT_EQ(Post("/api/favorites/list", json::object(), token).Body["favorites"][0]["Routine_Length"], routine["expected_length"]);
    // One minute is asked for, but the kept three-minute routine comes back: a known id takes
    // precedence over the time.
    const json again = Post("/api/routines/get_new", {{"time", 1}, {"routine_id", id}}, token).Body["routine"];
    EXPECT_EQ(again["routine_id"], id);
    EXPECT_EQ(again["poses"], routine["poses"]) << "the favourite plays what was kept";
    const std::string other = SignedUp("bo@demo.invalid");
    EXPECT_NE(Post("/api/routines/get_new", {{"time", 1}, {"routine_id", id}}, other).Body["routine"]["routine_id"], id)
        << "another user's routine id gives a new routine";
}

} // namespace
