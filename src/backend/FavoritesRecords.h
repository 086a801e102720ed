#pragma once
#include "platform/base/JsonRecord.h"

#include <string>

// Body of "api/favorites/set". The screen that names a new favourite bears the same name in its own folder.
struct FavoritesAdd {
    int routine_id = 0;
    std::string workout_name;
    int stop_id = 0;
    int sport_id = 0;
    int reduced_audio = 0;
    int fast_paced = 0;
    int poses_count = 0;
    int body_filters_count = 0;
    std::string sport_description;
};
JSON_RECORD(FavoritesAdd, routine_id, workout_name, stop_id, sport_id, reduced_audio, fast_paced, poses_count,
            body_filters_count, sport_description)

// Body of "api/favorites/delete".
struct FavoritesDelete {
    int fav_id = 0;
};
JSON_RECORD(FavoritesDelete, fav_id)
