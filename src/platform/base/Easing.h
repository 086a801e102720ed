#pragma once
#include <string>

namespace platform {

// Easing curves of the tweens; OutQuad is the library default.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

class Easing {
public:
    // Eased progress for t in [0, 1]; 0 and 1 map to themselves (the back curves overshoot between).
    static float Evaluate(Ease ease, float t);
    // "easeOutQuad", "linear", "OutBack"...: the short and the "ease"-prefixed names; unknown names give OutQuad.
    static Ease FromName(const std::string& name);
};

} // namespace platform
