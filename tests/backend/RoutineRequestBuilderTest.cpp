/*
 * Checks how RoutineRequestBuilder turns a customize selection into the request sent for a
 * routine, and how pose lengths are written to text and read back. Filters, Bodies and AllSelected
 * prepare a selection, a test changes one part of it, and Build passes it on with otherwise fixed
 * arguments. The tests then compare lists, single fields or the whole JSON text. Selection flags
 * and ids are parallel lists matched by index, which is the rule behind most of the expected
 * values.
 */
#include "backend/RoutineRequestBuilder.h"
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Poses get an id and blank other fields, because the expected roots consist of ids alone.
std::vector<PoseFilter> Filters(std::initializer_list<int> ids) {
    std::vector<PoseFilter> filters;
    for (int id : ids) filters.push_back(PoseFilter{id, "", "", 0, false});
    return filters;
}

std::vector<BodyFilter> Bodies(std::initializer_list<int> ids) {
    std::vector<BodyFilter> filters;
    for (int id : ids) filters.push_back(BodyFilter{id});
    return filters;
}

// Standing 11, 12, 13 and floor 21, 22 loaded; uppers 1, 2 and lowers 8, 9 loaded; all selected.
CustomizeRoutineData AllSelected() {
    CustomizeRoutineData data;
    data.PoseData.StandingPoses = Filters({11, 12, 13});
    data.PoseData.SelectedStandingPoses = {true, true, true};
    data.PoseData.FloorPoses = Filters({21, 22});
    data.PoseData.SelectedFloorPoses = {true, true};
    data.BodyPart.Uppers.BodyUppers = Bodies({1, 2});
    data.BodyPart.Uppers.SelectedBodyUppers = {true, true};
    data.BodyPart.Lowers.BodyLowers = Bodies({8, 9});
    data.BodyPart.Lowers.SelectedBodyLowers = {true, true};
    return data;
}

// The fixed arguments reappear in the JSON test as time 20, reduced_audio 1, app_version 57,
// gender 1 and language 2. The category, routineChooseId, is not sent itself; it steers which
// sport and body parts are.
GetRoutineData Build(const CustomizeRoutineData& data, int routineChooseId = 3, int sportId = 7) {
    return RoutineRequestBuilder::Routine(data, 20, 0, 1, 0, sportId, 57, routineChooseId, 1, 2);
}

TEST(RoutineRequestBuilder, EverythingSelectedSendsNoRestriction) {
    GetRoutineData request = Build(AllSelected());
    // An unrestricted choice is expressed by an empty list, not by listing the five loaded ids.
    EXPECT_TRUE(request.roots.empty());
    EXPECT_TRUE(request.body_parts.empty());

    CustomizeRoutineData nothingLoaded; // empty flag lists count as all selected
    request = Build(nothingLoaded);
    EXPECT_TRUE(request.roots.empty());
    EXPECT_TRUE(request.body_parts.empty());
}

TEST(RoutineRequestBuilder, OneDeselectedPoseSendsEverySelectedIdStandingFirst) {
    CustomizeRoutineData data = AllSelected();
    data.PoseData.SelectedStandingPoses[1] = false;
    // Index 1 is id 12. Once one pose is off, the untouched floor group has to be listed too, or
    // 21 and 22 would be missing from the request.
    EXPECT_EQ(Build(data).roots, (std::vector<int>{11, 13, 21, 22}));

    data = AllSelected();
    data.PoseData.SelectedFloorPoses[0] = false;
    EXPECT_EQ(Build(data).roots, (std::vector<int>{11, 12, 13, 22}));
}

TEST(RoutineRequestBuilder, RestoredIdsStandInForFiltersNotLoaded) {
    CustomizeRoutineData data;
    // No standing filters are loaded here, so flag index 1 picks 32 from the restored ids {31,
    // 32}. For the floor, index 0 gives 41 from the loaded filter instead of 99.
    data.PoseData.SelectedStandingPoses = {false, true};
    data.PoseData.PosesStandingIds = {31, 32};
    data.PoseData.SelectedFloorPoses = {true};
    data.PoseData.FloorPoses = Filters({41});
    data.PoseData.PosesFloorIds = {99}; // the loaded filters win over restored ids
    // One upper being off restricts the body parts as a whole, so the fully selected lowers are
    // listed as well: 3 from the uppers, then 12 from the lowers.
    data.BodyPart.Uppers.SelectedBodyUppers = {true, false};
    data.BodyPart.Uppers.BodyUppersIds = {3, 4};
    data.BodyPart.Lowers.SelectedBodyLowers = {true};
    data.BodyPart.Lowers.BodyLowersIds = {12};

    GetRoutineData request = Build(data);
    EXPECT_EQ(request.roots, (std::vector<int>{32, 41}));
    EXPECT_EQ(request.body_parts, (std::vector<int>{3, 12}));
}

TEST(RoutineRequestBuilder, BodyPartsFollowSelectionExceptInCategoryTwo) {
    CustomizeRoutineData data = AllSelected();
    data.BodyPart.Lowers.SelectedBodyLowers[0] = false;
    EXPECT_EQ(Build(data, 3).body_parts, (std::vector<int>{1, 2, 9}));
    // The same data that gives 1, 2, 9 in category 3 gives an empty list in category 2.
    EXPECT_TRUE(Build(data, 2).body_parts.empty());
    EXPECT_EQ(Build(data, 2).roots, std::vector<int>{}); // poses are unaffected by the category
}

TEST(RoutineRequestBuilder, SportOneWhenNoSportOrCategoryOne) {
    // A sport passes through unchanged, as 7 does in category 3 and 4 in category 2. It becomes 1
    // when it is 0 or when the category is 1, even if a sport was chosen.
    struct Case { int category; int sport; int sent; };
    for (Case c : {Case{3, 7, 7}, Case{3, 0, 1}, Case{1, 7, 1}, Case{1, 0, 1}, Case{2, 4, 4}}) {
        EXPECT_EQ(Build(CustomizeRoutineData{}, c.category, c.sport).sport_id, c.sent)
            << "category " << c.category << ", sport " << c.sport;
    }
}

TEST(RoutineRequestBuilder, BodyCarriesEveryKeyInOrder) {
    // Comparing the whole text pins the key order and the presence of empty arrays and zero
    // values, which field by field checks would not notice.
    EXPECT_EQ(platform::ToJson(Build(AllSelected())),
              R"({"time":20,"routine_id":0,"roots":[],"body_parts":[],"reduced_audio":1,"fast_paced":0,)"
              R"("sport_id":7,"stretching_style":0,"gender":1,"app_version":57,"language":2,"device_info":"android"})");
}

TEST(RoutineRequestBuilder, OnlyTheFirstRoutineSendsStretchingStyle) {
    // Here 10 is the time, 3 the stretching style, 57 the app version and 1 the language. The
    // sport stays 0, unlike in Routine, where 0 is sent as 1.
    GetRoutineData first = RoutineRequestBuilder::FirstRoutine(10, 3, 57, 1);
    EXPECT_EQ(platform::ToJson(first),
              R"({"time":10,"routine_id":0,"roots":[],"body_parts":[],"reduced_audio":0,"fast_paced":0,)"
              R"("sport_id":0,"stretching_style":3,"gender":0,"app_version":57,"language":1,"device_info":"android"})");
    CustomizeRoutineData data;
    // Both the data and the argument name sport 3, yet the style stays 0.
    data.SelectedSportId = 3;
    EXPECT_EQ(Build(data, 3, 3).stretching_style, 0);
}

TEST(RoutineRequestBuilder, SelectionWithoutIdThrowsInsteadOfReadingPastTheList) {
    CustomizeRoutineData data;
    // The deselected middle flag makes the selection partial, so ids have to be looked up. Index 2
    // is then selected while the restored list ends at index 1.
    data.PoseData.SelectedStandingPoses = {true, false, true};
    data.PoseData.PosesStandingIds = {31, 32}; // no id for index 2
    EXPECT_THROW(Build(data), std::out_of_range);
}

TEST(RoutineRequestBuilder, PoseTimesReadBackInvariant) {
    // Whole lengths are written without decimals, so 30.f becomes "30". The chosen fractions are
    // exact in binary, which lets the read values be compared for plain equality.
    EXPECT_EQ(RoutineRequestBuilder::PoseTimesText({12.5f, 30.f, 7.25f}), "12.5;30;7.25");
    EXPECT_EQ(RoutineRequestBuilder::PoseTimes("12.5;30;7.25"), (std::vector<float>{12.5f, 30.f, 7.25f}));
    EXPECT_TRUE(RoutineRequestBuilder::PoseTimes("").empty());
    EXPECT_EQ(RoutineRequestBuilder::PoseTimesText({}), "");
}

// Every piece is one pose's length, so a piece that cannot be read keeps its place (as 0 seconds,
// with a warning) and the lengths after it stay with their own poses.
TEST(RoutineRequestBuilder, PoseTimesKeepOneLengthPerPiece) {
    struct Case {
        const char* text;
        std::vector<float> seconds;
        int warnings;
    };
    // A text with n separators has n + 1 pieces, so ";" gives two zeros and two warnings, and a
    // trailing separator adds one zero. Spaces around a number are accepted without a warning.
    const Case cases[] = {
        {"10;20", {10.f, 20.f}, 0},
        {"10;;20", {10.f, 0.f, 20.f}, 1},
        {"10;x;20", {10.f, 0.f, 20.f}, 1},
        {"4;2,5;6", {4.f, 0.f, 6.f}, 1}, // another number format is not guessed at
        {"4;5;", {4.f, 5.f, 0.f}, 1},
        {";", {0.f, 0.f}, 2},
        {" 7 ", {7.f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture per case keeps the warnings of earlier texts out of the count.
        platform::LogCapture log;
        EXPECT_EQ(RoutineRequestBuilder::PoseTimes(c.text), c.seconds);
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), c.warnings);
    }
}

} // namespace
