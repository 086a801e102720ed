#pragma once
#include <string>
#include <string_view>

namespace platform {

// The current (or next) state of one layer.
struct AnimatorStateInfo {
    std::string name;
    std::string layerName;
    float normalizedTime = 0.0f; // whole loops plus the fraction of the clip played
    float length = 0.0f;         // seconds
    bool loop = false;

    // Matches the state's name or its "Layer.State" path; false for an empty info.
    bool IsName(std::string_view stateName) const {
        if (name.empty()) return false;
        return stateName == name || stateName == layerName + "." + name;
    }
};

// The transition a layer is in; empty (matching nothing) when it is in none.
struct AnimatorTransitionInfo {
    std::string name; // "From -> To" unless the controller names it
    float normalizedTime = 0.0f; // share of the cross-fade done
    float duration = 0.0f;

    bool IsName(std::string_view transitionName) const { return !name.empty() && transitionName == name; }
};

} // namespace platform
