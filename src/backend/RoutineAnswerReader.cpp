/*
 * Turns the back end's JSON answers into the app's models: a routine with its poses and friends,
 * the pose list, and the routine categories. Most fields are copied one for one. The decisions lie
 * in the order of the friends, the split of poses into standing and floor, and how deep a category
 * is read. Lists keep the order of the answer unless they are sorted here.
 */
#include "backend/RoutineAnswerReader.h"

#include "motion/model/HeaderCollection.h"
#include "shell/model/Strings.h"

#include <algorithm>
#include <array>

using platform::JsonNode;

namespace {

// Categories whose sub-categories are lists of sports, shown one sub-category per sport.
constexpr std::array FlattenedCategories{3, 4, 5, 7, 8, 9, 10};
// Written over the back end's group name in categories 2 and 6.
constexpr const char* Featured = "Featured";

bool IsFlattened(int categoryId) {
    return std::find(FlattenedCategories.begin(), FlattenedCategories.end(), categoryId) != FlattenedCategories.end();
}

// Without names, the name and picture fields stay at their defaults and only the id and the
// stretching state are read.
std::vector<ChallengeOpponent> ReadOpponents(const JsonNode& friends, bool withNames) {
    std::vector<ChallengeOpponent> opponents;
    for (const JsonNode& entry : friends.Elements()) {
        ChallengeOpponent opponent;
        opponent.UserId = entry["user_id"].AsInt();
        if (withNames) {
            opponent.FirstName = entry["first_name"].AsString();
            opponent.LastName = entry["last_name"].AsString();
            opponent.ProfilePic = entry["profile_pic"].AsString();
        }
        opponent.IsStretching = entry["is_stretching"].AsBool();
        opponent.StretchedToday = entry["stretched_today"].AsBool();
        opponent.TotalSeconds = entry["total_seconds"].AsInt();
        opponent.SecondsRemaining = entry["seconds_remaining"].AsInt();
        opponents.push_back(std::move(opponent));
    }
    return opponents;
}

} // namespace

// Takes the answer both parsed and as text, because HeaderCollection is handed both; the two have
// to belong to the same answer. The fields set here are overwritten on each call, so nothing of an
// earlier routine remains in them.
void RoutineAnswerReader::FillRoutine(const JsonNode& answer, std::string_view text, RoutineData& routineData) {
    JsonNode routine = answer["routine"];
    routineData.UserId = routine["user_id"].AsInt();
    routineData.PreferedWorkOutTime = routine["requested_length"].AsInt();
    routineData.ExpectedLenght = routine["expected_length"].AsFloat();
    routineData.WorkDate = routine["workout_date"].AsString();
    routineData.RoutineId = routine["routine_id"].AsInt();
    routineData.StartGreet = routine["start_greet"].AsInt();
    routineData.EndGreet = routine["end_greet"].AsInt();
    routineData.StartAudio = routine["start_audio"].AsString();
    routineData.EndAudio = routine["end_audio"].AsString();
    routineData.ChallengeOpponents.clear();
    auto header = HeaderCollection::ReadShared(text, &answer);
    // The poses are copied, so the shared header keeps its own. An answer without a routine
    // empties the list instead of leaving the previous poses.
    routineData.Poses = header->routine ? header->routine->poses : std::vector<Kestrova::Pose>{};
    routineData.ChallengeOpponents = RoutineFriends(routine["friends"]);
    routineData.NotEnoughPoses = routine["not_enough_poses"].AsInt();
}

std::vector<ChallengeOpponent> RoutineAnswerReader::RoutineFriends(const JsonNode& friends) {
    std::vector<ChallengeOpponent> opponents = ReadOpponents(friends, true);
    SortFriends(opponents);
    return opponents;
}

// The second sort decides first, and being stable it keeps the first sort's order within its
// groups. Given A with neither flag, B stretched today, C stretching now and D with both, the
// first sort gives B, D, A, C and the second D, C, B, A. Swapping the two sorts would put
// stretched today above stretching now.
void RoutineAnswerReader::SortFriends(std::vector<ChallengeOpponent>& friends) {
    std::stable_sort(friends.begin(), friends.end(), [](const ChallengeOpponent& a, const ChallengeOpponent& b) {
        return a.StretchedToday && !b.StretchedToday;
    });
    std::stable_sort(friends.begin(), friends.end(), [](const ChallengeOpponent& a, const ChallengeOpponent& b) {
        return a.IsStretching && !b.IsStretching;
    });
}

// Unlike RoutineFriends, this keeps the order of the answer and leaves out the names.
std::vector<ChallengeOpponent> RoutineAnswerReader::ProgressFriends(const JsonNode& friends) {
    return ReadOpponents(friends, false);
}

// The split goes by position in the answer, not by a field: the first StandingPoseCount entries
// are standing poses, the rest floor poses. It therefore has to be done before sorting by Order.
// An answer with no entries leaves both lists empty.
void RoutineAnswerReader::ReadPoseList(const JsonNode& answer, PosesData& poses,
                                       const std::function<std::string(const std::string&)>& translate) {
    std::vector<PoseFilter> standing;
    std::vector<PoseFilter> floor;
    int index = 0;
    for (const JsonNode& entry : answer.Elements()) {
        PoseFilter filter;
        filter.Id = entry["id"].AsInt();
        // The name from the answer is only the end of a text key, and translate gets the key with
        // its prefix. The function must be set once there are entries, since calling an empty
        // std::function throws.
        filter.Name = translate(Strings::Poses_ + entry["name"].AsString());
        filter.Order = entry["order"].AsInt();
        filter.ImagePath = entry["image"].AsString();
        (index++ < StandingPoseCount ? standing : floor).push_back(std::move(filter));
    }
    // Poses with an equal Order stay as the answer had them, because the sorts are stable.
    auto byOrder = [](const PoseFilter& a, const PoseFilter& b) { return a.Order < b.Order; };
    std::stable_sort(standing.begin(), standing.end(), byOrder);
    std::stable_sort(floor.begin(), floor.end(), byOrder);
    poses.StandingPoses = std::move(standing);
    poses.FloorPoses = std::move(floor);
}

std::vector<RoutineCategory> RoutineAnswerReader::Categories(const JsonNode& answer) {
    std::vector<RoutineCategory> categories;
    for (const JsonNode& entry : answer.Elements()) {
        RoutineCategory category;
        category.Id = entry["category_id"].AsInt();
        category.Name = entry["category"].AsString();
        for (const JsonNode& sub : entry["sub_categories"].Elements()) {
            // In a flattened category the sports themselves become the sub-categories, and the
            // description, image and group of the level above are dropped. Two sub-categories with
            // 4 and 5 sports give 9 entries, each with its IconSportId and no SportFilters; one
            // without sports gives none.
            if (IsFlattened(category.Id)) {
                for (const JsonNode& sport : sub["sports"].Elements()) {
                    RoutineSubCategory subCategory;
                    subCategory.Description = sport["description"].AsString();
                    subCategory.ImageName = sport["image_name"].AsString();
                    subCategory.IconSportId = sport["sport_id"].AsInt();
                    subCategory.GroupName = sport["group_name"].AsString();
                    subCategory.Order = sport["seq_num"].AsInt();
                    category.SubCategories.push_back(std::move(subCategory));
                }
                continue;
            }
            RoutineSubCategory subCategory;
            subCategory.Description = sub["description"].AsString();
            // Category 6 replaces the group name only at this level, while its sports below keep
            // their own; category 2 replaces it at both.
            subCategory.GroupName = category.Id == 2 || category.Id == 6 ? Featured : sub["group_name"].AsString();
            subCategory.ImageName = sub["image_name"].AsString();
            for (const JsonNode& sport : sub["sports"].Elements()) {
                SportFilter filter;
                filter.Description = sport["description"].AsString();
                filter.SportId = sport["sport_id"].AsInt();
                filter.GroupName = category.Id == 2 ? Featured : sport["group_name"].AsString();
                // The sequence number is only stored; the filters are not sorted by it here.
                filter.Order = sport["seq_num"].AsInt();
                subCategory.SportFilters.push_back(std::move(filter));
            }
            // Outside the flattened categories a sub-category is added even when it has no sports,
            // with an empty filter list.
            category.SubCategories.push_back(std::move(subCategory));
        }
        categories.push_back(std::move(category));
    }
    return categories;
}
