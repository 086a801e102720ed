#pragma once
#include "platform/base/JsonRecord.h"

#include <optional>
#include <string>
#include <vector>

// One pose of the pose filter.
struct PoseFilter {
    int Id = 0;
    std::string Name; // localised
    std::string ImagePath;
    int Order = 0;
    bool Standing = false;
};

struct BodyFilter {
    int Id = 0;
};
JSON_RECORD(PoseFilter, Id, Name, ImagePath, Order, Standing)
JSON_RECORD(BodyFilter, Id)

// The pose selection. The filter lists stay absent until the pose list has been loaded; the id lists
// then hold ids restored from saved settings, index for index with the selection flags.
struct PosesData {
    int FavouritePosesCount = 0;
    std::optional<std::vector<PoseFilter>> StandingPoses;
    std::optional<std::vector<PoseFilter>> FloorPoses;
    std::vector<bool> SelectedStandingPoses;
    std::vector<int> PosesStandingIds;
    std::vector<bool> SelectedFloorPoses;
    std::vector<int> PosesFloorIds;
};
// The saved routine settings store these three as JSON, every public field by name.
JSON_RECORD(PosesData, FavouritePosesCount, StandingPoses, FloorPoses, SelectedStandingPoses, PosesStandingIds,
            SelectedFloorPoses, PosesFloorIds)

struct Upper {
    std::optional<std::vector<BodyFilter>> BodyUppers;
    std::vector<bool> SelectedBodyUppers;
    std::vector<int> BodyUppersIds;
};
JSON_RECORD(Upper, BodyUppers, SelectedBodyUppers, BodyUppersIds)

struct Lower {
    std::optional<std::vector<BodyFilter>> BodyLowers;
    std::vector<bool> SelectedBodyLowers;
    std::vector<int> BodyLowersIds;
};
JSON_RECORD(Lower, BodyLowers, SelectedBodyLowers, BodyLowersIds)

struct BodyParts {
    Upper Uppers;
    Lower Lowers;
    int FavouriteBodyFiltersCount = 0;
};

// The routine customisation (one shared instance), turned into the routine request.
struct CustomizeRoutineData {
    int SpeedFactor = 0; // 0 normal, 1 to 3 slower, 4 fast-paced
    int RepeatOnceChecked = 0;
    bool Dalmo = false; // the second coach
    int SaveChecked = 0;
    int SurpriseMe = 0;
    PosesData PoseData;
    BodyParts BodyPart;
    int SelectedSportId = 0;
    int BcGroundId = 0; // 0 gym, 1 tour stop or seasonal scene
    int ChooseRoutineId = 0;

    static constexpr int FastPacedSpeed = 4;
};
