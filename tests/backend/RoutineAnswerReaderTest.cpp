/*
 * Feeds JSON answers as text to RoutineAnswerReader and checks the records it fills or returns.
 * JsonNode::Parse turns the text into a node, and the reader's static methods take friends, a
 * whole routine, the pose list or the categories from it. The cases dwell on what the reader adds
 * to plain copying: sorting, splitting, padding, renamed groups and the handling of an empty
 * answer. The tests share no state, so each builds its own input.
 */
#include "backend/RoutineAnswerReader.h"

#include "platform/base/JsonHandlingEnded.h"

#include <gtest/gtest.h>

#include <string>

using platform::JsonNode;

namespace {

// Reduces a friend list to its ids so that one comparison checks both the members and their order.
std::vector<int> Ids(const std::vector<ChallengeOpponent>& friends) {
    std::vector<int> ids;
    for (const auto& opponent : friends) ids.push_back(opponent.UserId);
    return ids;
}

TEST(RoutineAnswerReader, FriendsStretchingNowComeFirstThenThoseWhoStretchedToday) {
    // A stretched today, B stretching now, C neither, D both; flags arrive in the answer's mixed forms.
    JsonNode friends = JsonNode::Parse(R"([
        {"user_id": 1, "first_name": "A", "is_stretching": false, "stretched_today": 1},
        {"user_id": 2, "first_name": "B", "is_stretching": "true", "stretched_today": null},
        {"user_id": 3, "first_name": "C", "is_stretching": "false", "stretched_today": 0},
        {"user_id": 4, "first_name": "D", "last_name": "Dee", "profile_pic": "https://pics/d.png",
         "is_stretching": true, "stretched_today": true, "total_seconds": 900, "seconds_remaining": "120"}])");
    // D (4) has both flags and leads, then B (2) with the text "true", then A (1) with the number
    // 1; C (3) stays last because the text "false" and 0 read as unset.
    std::vector<ChallengeOpponent> sorted = RoutineAnswerReader::RoutineFriends(friends);
    EXPECT_EQ(Ids(sorted), (std::vector<int>{4, 2, 1, 3}));
    EXPECT_EQ(sorted[0].LastName, "Dee");
    EXPECT_EQ(sorted[0].ProfilePic, "https://pics/d.png");
    EXPECT_EQ(sorted[0].TotalSeconds, 900);
    // The answer gives this number as the text "120".
    EXPECT_EQ(sorted[0].SecondsRemaining, 120);

    // The progress answer keeps the answer's order and carries no names.
    std::vector<ChallengeOpponent> progress = RoutineAnswerReader::ProgressFriends(friends);
    EXPECT_EQ(Ids(progress), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(progress[3].FirstName, "");
    EXPECT_TRUE(progress[3].IsStretching);
    EXPECT_EQ(progress[3].SecondsRemaining, 120);
}

TEST(RoutineAnswerReader, FriendsKeepTheAnswerOrderWithinEachGroup) {
    std::vector<ChallengeOpponent> friends;
    for (int id = 1; id <= 6; ++id) {
        ChallengeOpponent opponent;
        opponent.UserId = id;
        // Even ids stretch now and ids above 3 stretched today, so 4 and 6 have both flags, 2 has
        // the first, 5 the second, 1 and 3 neither.
        opponent.IsStretching = id % 2 == 0;
        opponent.StretchedToday = id > 3;
        friends.push_back(opponent);
    }
    // An unstable sort could swap 4 with 6 or 1 with 3, which have equal flags.
    RoutineAnswerReader::SortFriends(friends);
    // Stretching now (2, 4, 6) with those who also stretched today first, then stretched today (5), then the
    // rest; each in the answer's order.
    EXPECT_EQ(Ids(friends), (std::vector<int>{4, 6, 2, 5, 1, 3}));
}

TEST(RoutineAnswerReader, RoutineAnswerFillsRoutineData) {
    const std::string text = R"({"message": "ok", "routine": {
        "user_id": 7, "requested_length": 10, "expected_length": 598.5, "workout_date": "2026-03-02",
        "routine_id": 55, "start_greet": 2, "end_greet": 15, "start_audio": "hello", "end_audio": "bye",
        "not_enough_poses": 1,
        "poses": [{"pose_id": 9, "camera": [0, 0, 1, -3.5, 0], "dof": [{"joint": "Elbow", "movement": [5]}]}]}})";
    RoutineData data;
    // Two old opponents are put in beforehand to show that filling replaces the list and does not
    // add to it.
    data.ChallengeOpponents.resize(2);
    RoutineAnswerReader::FillRoutine(JsonNode::Parse(text), text, data);
    EXPECT_EQ(data.UserId, 7);
    EXPECT_EQ(data.PreferedWorkOutTime, 10);
    EXPECT_FLOAT_EQ(data.ExpectedLenght, 598.5f);
    EXPECT_EQ(data.WorkDate, "2026-03-02");
    EXPECT_EQ(data.RoutineId, 55);
    EXPECT_EQ(data.StartGreet, 2);
    EXPECT_EQ(data.EndGreet, 15);
    EXPECT_EQ(data.StartAudio, "hello");
    EXPECT_EQ(data.EndAudio, "bye");
    EXPECT_EQ(data.NotEnoughPoses, 1);
    EXPECT_TRUE(data.ChallengeOpponents.empty()); // no friends in the answer: a new, empty list
    ASSERT_EQ(data.Poses.size(), 1u);
    EXPECT_EQ(data.Poses[0].pose_id, 9);
    // The answer gives one movement value, 5; the missing ones are filled with 0 up to three.
    EXPECT_EQ(data.Poses[0].dof[0].movement, (std::vector<float>{5, 0, 0}));
}

TEST(RoutineAnswerReader, PoseListSplitsAfterEightAndOrdersEachPart) {
    std::string text = "[";
    // The last two poses reuse the orders 2 and 1, so sorting all ten together would mix the
    // parts: 109 has order 1, just like 103.
    const int orders[] = {5, 3, 8, 1, 7, 2, 6, 4, 2, 1};
    for (int i = 0; i < 10; ++i)
        text += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(100 + i) + R"(, "name": "P)" +
                std::to_string(i) + R"(", "order": )" + std::to_string(orders[i]) + R"(, "image": "img)" +
                std::to_string(i) + R"(.png"})";
    text += "]";
    PosesData poses;
    // The translator passed in marks the keys it is asked for with T:, which shows that P8 is
    // looked up as Poses/P8.
    RoutineAnswerReader::ReadPoseList(JsonNode::Parse(text), poses, [](const std::string& key) { return "T:" + key; });
    ASSERT_TRUE(poses.StandingPoses);
    ASSERT_TRUE(poses.FloorPoses);
    std::vector<int> standing, floor;
    for (const auto& pose : *poses.StandingPoses) standing.push_back(pose.Id);
    for (const auto& pose : *poses.FloorPoses) floor.push_back(pose.Id);
    // The split goes by position, before sorting: 100 to 107 are standing and come out by order,
    // 103 with 1 first and 102 with 8 last.
    EXPECT_EQ(standing, (std::vector<int>{103, 105, 101, 107, 100, 106, 104, 102}));
    EXPECT_EQ(floor, (std::vector<int>{109, 108}));
    EXPECT_EQ((*poses.FloorPoses)[1].Name, "T:Poses/P8");
    EXPECT_EQ((*poses.FloorPoses)[1].ImagePath, "img8.png");
}

TEST(RoutineAnswerReader, EmptyPoseListAnswerGivesEmptyLists) {
    PosesData poses;
    RoutineAnswerReader::ReadPoseList(JsonNode::Parse(""), poses, [](const std::string& key) { return key; });
    // The lists must be set though empty; a caller can then tell an answer without poses from
    // lists that were not read.
    ASSERT_TRUE(poses.StandingPoses);
    EXPECT_TRUE(poses.StandingPoses->empty());
    EXPECT_TRUE(poses.FloorPoses->empty());
}

TEST(RoutineAnswerReader, CategoriesFlattenSportsOrCarryThemAsFilters) {
    JsonNode answer = JsonNode::Parse(R"([
      {"category_id": 1, "category": "Daily", "sub_categories": [
        {"description": "Morning", "group_name": "Time", "image_name": "morning.png",
         "sports": [{"description": "Run", "sport_id": 11, "group_name": "Cardio", "seq_num": 2}]}]},
      {"category_id": 2, "category": "Featured", "sub_categories": [
        {"description": "Top", "group_name": "Popular", "image_name": "top.png",
         "sports": [{"description": "Golf", "sport_id": 12, "group_name": "Club", "seq_num": 1}]}]},
      {"category_id": 6, "category": "Splits", "sub_categories": [
        {"description": "Front", "group_name": "Legs",
         "sports": [{"description": "Dance", "sport_id": 13, "group_name": "Art", "seq_num": 4}]}]},
      {"category_id": 4, "category": "Sports", "sub_categories": [
        {"description": "ignored", "sports": [
          {"description": "Tennis", "image_name": "tennis.png", "sport_id": 21, "group_name": "Racket", "seq_num": 3},
          {"description": "Squash", "image_name": "squash.png", "sport_id": 22, "group_name": "Racket", "seq_num": 1}]},
        {"description": "more", "sports": [{"description": "Swim", "sport_id": 23, "seq_num": 2}]}]}])");
    std::vector<RoutineCategory> categories = RoutineAnswerReader::Categories(answer);
    ASSERT_EQ(categories.size(), 4u);

    const RoutineCategory& daily = categories[0];
    EXPECT_EQ(daily.Id, 1);
    EXPECT_EQ(daily.Name, "Daily");
    ASSERT_EQ(daily.SubCategories.size(), 1u);
    EXPECT_EQ(daily.SubCategories[0].GroupName, "Time");
    EXPECT_EQ(daily.SubCategories[0].ImageName, "morning.png");
    ASSERT_EQ(daily.SubCategories[0].SportFilters.size(), 1u);
    EXPECT_EQ(daily.SubCategories[0].SportFilters[0].SportId, 11);
    EXPECT_EQ(daily.SubCategories[0].SportFilters[0].GroupName, "Cardio");
    EXPECT_EQ(daily.SubCategories[0].SportFilters[0].Order, 2);

    // Category 2 puts Featured in place of the group names of both the sub-category and its
    // filter, while category 6 replaces the sub-category's name and leaves the filter its own,
    // Art.
    EXPECT_EQ(categories[1].SubCategories[0].GroupName, "Featured");
    EXPECT_EQ(categories[1].SubCategories[0].SportFilters[0].GroupName, "Featured");
    EXPECT_EQ(categories[2].SubCategories[0].GroupName, "Featured");
    EXPECT_EQ(categories[2].SubCategories[0].SportFilters[0].GroupName, "Art");

    const RoutineCategory& sports = categories[3];
    // Category 4 drops its sub-categories' own texts and turns their sports into sub-categories:
    // two from the first and one from the second make three.
    ASSERT_EQ(sports.SubCategories.size(), 3u);
    EXPECT_EQ(sports.SubCategories[0].Description, "Tennis");
    EXPECT_EQ(sports.SubCategories[0].IconSportId, 21);
    EXPECT_EQ(sports.SubCategories[0].ImageName, "tennis.png");
    EXPECT_EQ(sports.SubCategories[0].GroupName, "Racket");
    // Squash has seq_num 1 but stays second, since the flattening keeps the answer's order and
    // just stores the number.
    EXPECT_EQ(sports.SubCategories[1].Order, 1);
    EXPECT_EQ(sports.SubCategories[2].Description, "Swim");
    EXPECT_TRUE(sports.SubCategories[0].SportFilters.empty());
}

TEST(RoutineAnswerReader, ProgressFriendsOfEmptyAnswerEndTheHandling) {
    JsonNode empty = JsonNode::Parse("");
    // An empty answer has no friends to walk, and the handling ends with an exception; Categories
    // takes the same empty node and returns an empty list.
    EXPECT_THROW(RoutineAnswerReader::ProgressFriends(empty["friends"]), platform::JsonHandlingEnded);
    EXPECT_TRUE(RoutineAnswerReader::Categories(empty).empty());
}

} // namespace
