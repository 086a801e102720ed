#pragma once
#include <optional>
#include <string>

// The camera limits of each tour stop, by exact scene name. Distances are negative: the far bound
// is the more negative one.
struct TourStopLimits {
    float FarBound = 0.0f;
    float NearBound = 0.0f;
    float MaximumPitch = 0.0f;

    // Nothing for a scene outside the table.
    static std::optional<TourStopLimits> For(const std::string& sceneName);

    // The back end's distance and pitch within the limits.
    float ClampDistance(float distance) const { return distance < FarBound ? FarBound : (distance < NearBound ? distance : NearBound); }
    float ClampPitch(float pitch) const { return pitch < MaximumPitch ? pitch : MaximumPitch; }
};
