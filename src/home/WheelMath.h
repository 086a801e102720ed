#pragma once
#include <glm/glm.hpp>

// The minutes dial's arithmetic, apart from its view: touch directions, drag steps, the angle
// the element reads back, the minutes shown and the glide.
struct WheelMath {
    // Touches nearer to the centre than this (pixels) do not turn the dial.
    static constexpr float DeadZone = 20.0f;
    static constexpr float DegreesPerMinute = 6.0f;

    // Degrees (0 to 180) between straight up and the point as seen from the centre; 0 at the centre.
    static float TouchDirection(const glm::vec2& point, const glm::vec2& center);

    struct Step {
        float Angle = 0.0f;
        float PrevAngle = 0.0f;
    };
    // One drag step to point: the direction's change turns the dial clockwise right of the centre
    // and back left of it (or level with it); the result is held within [minimum, maximum].
    static Step DragStep(float angle, float prevAngle, const glm::vec2& point, const glm::vec2& center, float minimum,
                         float maximum);

    // The rotation of an element turned clockwise by angle, as read back: [0, 360) with 0 as 360.
    static float ReadAngle(float angle);
    // An element rotation (degrees about the normal) as the dial reads it: [0, 360) with 0 as 360.
    static float NormalizeReading(float rotationDegrees);
    // What the screens show for a reading: (1 - reading / 360) x 60, unrounded.
    static float MinutesOf(float reading);
    // Rounded to a whole number, as the screens write it.
    static int ShownMinutes(float reading);

    // Where a glide from start to target stands after elapsed of duration seconds; done once it
    // has reached its end (a duration of 0 or less ends at once).
    static float Glide(float start, float target, float elapsed, float duration, bool& done);
};
