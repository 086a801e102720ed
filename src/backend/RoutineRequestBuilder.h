#pragma once
#include "backend/CustomizeRoutineData.h"
#include "backend/RoutineRecords.h"

#include <string>
#include <string_view>
#include <vector>

// Turns the routine customisation into routine request bodies, and the pending history's pose
// times to and from their stored text. Pure functions; the routine connector sends the results.
class RoutineRequestBuilder {
public:
    static constexpr const char* DeviceInfo = "android";
    // Category whose routines ignore body parts, and the one that always sends sport 1.
    static constexpr int CategoryWithoutBodyParts = 2;
    static constexpr int CategoryWithoutSport = 1;

    // Throws std::out_of_range when a selection flag has no pose or body filter at its index.
    static GetRoutineData Routine(const CustomizeRoutineData& customize, int minutes, int routineId, int repeatOnce,
                                  int fastPacedInstructions, int sportId, int version, int routineChooseId, int dalmo,
                                  int language);
    static GetRoutineData FirstRoutine(int minutes, int stretchingStyle, int version, int language);

    // Empty when everything is selected; else the selected standing ids, then the selected floor ids.
    static std::vector<int> PoseIds(const PosesData& poses);
    // Empty for the category without body parts or when everything is selected; else uppers, then lowers.
    static std::vector<int> BodyFilterIds(const BodyParts& bodyParts, int routineChooseId);

    // Seconds per pose joined by ";", "." as decimal point whatever the device's language.
    static std::string PoseTimesText(const std::vector<float>& seconds);
    // The inverse: one length per ";"-separated piece; a piece that is not a number (a blank one
    // too) is logged and reads as 0, so that every later length stays with its own pose.
    static std::vector<float> PoseTimes(std::string_view text);
};
