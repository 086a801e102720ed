#pragma once

namespace platform {

// A component beside an Animator that places its inverse-kinematics goals. The animator calls
// it once per frame, after it evaluated its state machine, with the base layer's index.
class IAnimatorIK {
public:
    virtual ~IAnimatorIK() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

} // namespace platform
