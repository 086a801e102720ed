#include "motion/RuviJoints.h"

#include "platform/runtime/Transform.h"

void RuviJoints::LateUpdate() {
    // The animated turn's quaternion x (between -1 and 1) is added to the set angle as degrees.
    platform::Transform* joint = transform();
    float angle = rotate + joint->rotation().x;
    joint->SetEulerAngles({angle, 0, 0});
}
