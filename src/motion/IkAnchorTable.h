#pragma once
#include <array>
#include <string>
#include <vector>

// The named anchor points of the hand inverse kinematics: per tension code its number of points,
// and for the named points the exact names of the scene objects that serve as hand targets and
// elbow hints. The names are the whole contract with the coach model.
class IkAnchorTable {
public:
    // Codes 1 to CodeCount have entries.
    static constexpr int CodeCount = 37;

    struct Row {
        int code;
        int point;
        // Empty: no object.
        std::string rightTarget, leftTarget, rightHint, leftHint;
    };

    // Number of points of a code; 0 outside 1..CodeCount.
    static int PointCount(int code);
    // The named points, in code and point order.
    static const std::vector<Row>& Rows();
};
