#pragma once
#include <string>

namespace platform {

enum class AnimatorWriteKind { Float, Int, Bool, Trigger, ResetTrigger, LayerWeight };

// One write to an animator, as its journal keeps it. For a layer weight, name is the layer's
// name and layer its index.
struct AnimatorWrite {
    int frame = 0;
    double time = 0.0; // game seconds
    std::string name;
    AnimatorWriteKind kind = AnimatorWriteKind::Float;
    float value = 0.0f; // bools and triggers as 1 or 0
    bool known = true;  // the controller has the name (or the layer index)
    int layer = -1;
};

} // namespace platform
