#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>

namespace platform {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarIKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };

struct IKGoalState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
};

struct IKHintState {
    glm::vec3 position{0.0f};
    float weight = 0.0f;
};

struct LookAtState {
    glm::vec3 position{0.0f};
    float weight = 0.0f;
    float bodyWeight = 0.0f;
    float headWeight = 1.0f;
    float eyesWeight = 0.0f;
    float clampWeight = 0.5f;
};

// What one inverse-kinematics pass left for the skeleton: the last write of the pass for each
// goal, with every weight clamped to 0..1.
struct AnimatorIKFrame {
    int frame = -1; // frame of the pass; -1 before the first one
    std::array<IKGoalState, 4> goals{};
    std::array<IKHintState, 4> hints{};
    LookAtState lookAt{};

    const IKGoalState& Goal(AvatarIKGoal goal) const { return goals[static_cast<size_t>(goal)]; }
    const IKHintState& Hint(AvatarIKHint hint) const { return hints[static_cast<size_t>(hint)]; }
};

} // namespace platform
