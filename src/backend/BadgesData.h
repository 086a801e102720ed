#pragma once
#include <string>
#include <vector>

struct Badge {
    int Id = 0;
    std::string Title;
    std::string Description;
    int Type = 0;
    std::string ImagePath;
    bool IsLocked = false;
    bool IsNew = false;
    int TimesEarned = 0;
};

// The user's badges (one shared instance). WonBadges holds the badges just won and not yet shown.
struct BadgesData {
    std::vector<Badge> Badges;
    std::vector<Badge> WonBadges;
    std::vector<Badge> TopUnlockedBadges;
    std::vector<Badge> TopLockedBadges;
};
