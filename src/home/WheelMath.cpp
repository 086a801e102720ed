/*
 * Computes the dial's angles without touching any view or keeping state. DragStep builds on
 * TouchDirection and hands back the direction the next step must be given, while NormalizeReading
 * turns an element's rotation into the reading that MinutesOf and ShownMinutes convert.
 */
#include "home/WheelMath.h"

#include <algorithm>
#include <cmath>

float WheelMath::TouchDirection(const glm::vec2& point, const glm::vec2& center) {
    const glm::vec2 up(0.0f, 1.0f);
    const glm::vec2 to = point - center;
    const float lengths = glm::length(up) * glm::length(to);
    // A point on the centre has no direction, and dividing by its zero length would give NaN.
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    const float cosine = std::clamp(glm::dot(up, to) / lengths, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

WheelMath::Step WheelMath::DragStep(float angle, float prevAngle, const glm::vec2& point, const glm::vec2& center,
                                    float minimum, float maximum) {
    const float direction = TouchDirection(point, center);
    if (glm::length(point - center) > DeadZone) {
        const float change = direction - prevAngle;
        // Directions run 0 to 180 on both sides, so the side decides the sign. Clockwise movement
        // from 30 to 40 on the right adds 10; from 150 to 140 on the left the change is -10, which
        // is negated to add 10 as well.
        angle += point.x > center.x ? change : -change;
    }
    // A screen that sets its bounds the wrong way round still gets a usable range.
    const float low = std::min(minimum, maximum);
    const float high = std::max(minimum, maximum);
    // The new direction is returned even when the dead zone or a bound held the angle, so the next
    // step measures from the finger's latest place.
    return {std::clamp(angle, low, high), direction};
}

float WheelMath::NormalizeReading(float rotationDegrees) {
    // fmod keeps the sign of its input, so -90 stays -90 until the next line makes it 270.
    float reading = std::fmod(rotationDegrees, 360.0f);
    if (reading < 0.0f) reading += 360.0f;
    // Rounding of the rotation read back may land a hair under a full turn.
    if (reading <= 0.0f || reading >= 360.0f - 1e-3f) return 360.0f;
    return reading;
}

float WheelMath::ReadAngle(float angle) { return NormalizeReading(-angle); }

float WheelMath::MinutesOf(float reading) { return (1.0f - reading / 360.0f) * 60.0f; }

int WheelMath::ShownMinutes(float reading) { return static_cast<int>(std::lround(MinutesOf(reading))); }

float WheelMath::Glide(float start, float target, float elapsed, float duration, bool& done) {
    // A duration of 0 or less counts as finished, which also avoids the division.
    const float t = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    done = t >= 1.0f;
    return done ? target : start + (target - start) * t;
}
