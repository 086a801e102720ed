#pragma once
#include "routine/model/FavoritesItem.h"

#include <optional>
#include <vector>

// The favourite routines (one shared instance); absent until the first list answer.
struct FavoritesData {
    std::optional<std::vector<FavoritesItem>> FavoritesList;
};
