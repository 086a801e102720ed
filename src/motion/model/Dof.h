#pragma once
#include "platform/base/JsonRecord.h"

#include <string>
#include <vector>

// One joint setting of a pose. For a joint: flexion-extension, sideways and rotation values.
// For the joint "Tension": the tension code, the tension point and the first flag.
struct Dof {
    std::string joint;
    std::vector<float> movement;

    static constexpr size_t MovementValues = 3;
};
JSON_RECORD(Dof, joint, movement)
