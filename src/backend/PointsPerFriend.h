#pragma once
#include <string>

// Points the user earned from one friend.
struct PointsPerFriend {
    std::string Name;
    int Amount = 0;
    bool Check = false;
};
