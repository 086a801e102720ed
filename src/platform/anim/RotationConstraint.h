#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

#include <vector>

namespace platform {

struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
};

// Makes its object's world rotation follow the weighted blend of its sources' rotations, after
// the animation passes of the frame (LateUpdate). Sources that are gone or have weight 0 count for nothing.
class RotationConstraint : public Component {
public:
    bool constraintActive = false;
    float weight = 1.0f; // share of the blend against the object's own rotation

    int AddSource(const ConstraintSource& source);
    void RemoveSource(int index);
    int sourceCount() const { return static_cast<int>(_sources.size()); }
    const ConstraintSource& GetSource(int index) const { return _sources.at(index); }
    void SetSource(int index, const ConstraintSource& source) { _sources.at(index) = source; }

    // Applies the blend now; LateUpdate does it every frame while active.
    void Evaluate();
    void LateUpdate() override { Evaluate(); }

private:
    std::vector<ConstraintSource> _sources;
};

} // namespace platform
