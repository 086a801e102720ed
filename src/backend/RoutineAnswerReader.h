#pragma once
#include "backend/CustomizeRoutineData.h"
#include "backend/RoutineCategoriesData.h"
#include "backend/RoutineData.h"
#include "platform/base/JsonNode.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Reads the payloads of the routine connector's answers into the shared records. Reads inside an
// absent value of an empty answer throw platform::JsonHandlingEnded, as every answer read does.
class RoutineAnswerReader {
public:
    // The first this many entries of the pose list are standing poses, the rest floor poses.
    static constexpr int StandingPoseCount = 8;

    // Fills the routine fields of RoutineData from a routine answer (its "routine" object and, for the
    // poses, the whole text read as the routine record).
    static void FillRoutine(const platform::JsonNode& answer, std::string_view text, RoutineData& routineData);

    // The friends of a routine answer with names and pictures: stretching now first, then stretched today,
    // otherwise in the answer's order.
    static std::vector<ChallengeOpponent> RoutineFriends(const platform::JsonNode& friends);
    static void SortFriends(std::vector<ChallengeOpponent>& friends);
    // The friends of a progress answer: ids and progress only, in the answer's order.
    static std::vector<ChallengeOpponent> ProgressFriends(const platform::JsonNode& friends);

    // Rebuilds the standing and floor pose filters from the pose list, each ordered by Order.
    static void ReadPoseList(const platform::JsonNode& answer, PosesData& poses,
                             const std::function<std::string(const std::string&)>& translate);

    static std::vector<RoutineCategory> Categories(const platform::JsonNode& answer);
};
