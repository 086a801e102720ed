#pragma once
#include "backend/PointsPerFriend.h"
#include "backend/RoundTripTime.h"
#include "motion/model/Pose.h"
#include "platform/base/JsonRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SceneAsset {
    int Id = 0;
    std::string Name;
    uint32_t Version = 0;
    std::string Hash; // 128-bit hash as text
    std::string Url;
};

// The downloadable scene assets: downloaded, waiting, and the ids of the downloaded ones.
struct SceneAssetsData {
    std::vector<SceneAsset> SceneAssets;
    std::vector<SceneAsset> NewSceneAssets;
    std::vector<int> SceneAssetsIds;
};
JSON_RECORD(SceneAsset, Id, Name, Version, Hash, Url)
JSON_RECORD(SceneAssetsData, SceneAssets, NewSceneAssets, SceneAssetsIds)

// One friend's live progress in a shared challenge while the user plays.
struct ChallengeOpponent {
    int UserId = 0;
    std::string FirstName;
    std::string LastName;
    std::string ProfilePic;
    bool IsStretching = false;
    bool StretchedToday = false;
    int TotalSeconds = 0;
    int SecondsRemaining = 0;
};

// The current routine and its run (one shared instance).
struct RoutineData {
    int SelectedMinutes = 0;
    int CurrentMinutes = 0;
    float CurrentTime = 0;
    int UserId = 0;
    int PreferedWorkOutTime = 0;
    std::string WorkDate;
    std::vector<Kestrova::Pose> Poses;
    bool Success = false;
    int RoutineId = 0;
    int PickedRoutineId = 0;
    int PickedRoutineLength = 0;
    std::string FailedPoints;
    int ConsecutiveDays = 0;
    int ConsecutiveWeeks = 0;
    int ChallengePoints = 0;
    int TotalPoints = 0;
    int TotalFriendPoints = 0;
    std::vector<::PointsPerFriend> PointsPerFriend;
    float ExpectedLenght = 0;
    bool UpdateHistorySuccess = false;
    int StartGreet = 0;
    int EndGreet = 0;
    std::string StartAudio;
    std::string EndAudio;
    // Start of the run in UTC and in local time; absent until a run starts or a pending history is read.
    std::optional<RoundTripTime> StartDateOfRoutine;
    std::optional<RoundTripTime> StartDateOfRoutineLocal;
    bool InProgress = false;
    ::SceneAssetsData SceneAssetsData;
    std::vector<ChallengeOpponent> ChallengeOpponents;
    int NotEnoughPoses = 0;
    bool FavouriteRoutine = false;
    int ChristmasScene = 0;
    std::string PreLoadSound;
    std::string PreLoadText;
    std::string PrepSound;
    std::string PrepText;
    std::string Wall_text;
    std::string Wall_audio;
    int ActiveChallenges = 0;
    std::string RateDate;
    int TotalRoutines = 0;
};
