#pragma once

namespace platform {

class Collider;

// A component told when another collider starts or stops overlapping a trigger collider of its
// object (or when its own collider enters or leaves a trigger zone).
class ITriggerReceiver {
public:
    virtual ~ITriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& other) = 0;
};

} // namespace platform
