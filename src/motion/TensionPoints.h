#pragma once
#include "motion/HandPoint.h"
#include "motion/UpvPoint.h"

#include <vector>

// The points of one tension code: point p is element p - 1 of both lists.
struct TensionPoints {
    std::vector<HandPoint> handPoint;
    std::vector<UpvPoint> upvPoint;
};
