#pragma once
#include <string>

// One saved favourite routine, as the favourites list answer describes it.
// Header-only and free of includes so the back-end client can fill it.
struct FavoritesItem {
    int Id = 0; // sent back as fav_id to delete it
    int UserId = 0;
    int RoutineId = 0;
    int RoutineLength = 0; // seconds
    std::string WorkoutName;
    std::string Date; // as the back end writes it
    int StopId = 0;   // 0: no tour stop
    int SportId = 0;
    std::string SportDescription;
    int ReducedAudio = 0;
    int FastPaced = 0;
    int PosesCount = 0;
    int BodyFiltersCount = 0;
};
