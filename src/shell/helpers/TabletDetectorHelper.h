#pragma once
#include <algorithm>
#include <cmath>

#include "platform/runtime/Screen.h"

// Tells a tablet from a phone by the screen's size in inches and its shape.
struct TabletDetectorHelper {
    // A tablet has a diagonal over 6.5 inches and a long side less than twice the short side
    // in integer division (1.99 counts, 2.0 does not). Without a density or a size the screen
    // cannot be measured; it counts as a phone.
    static bool IsTabet(int widthPixels, int heightPixels, float dotsPerInch) {
        if (!(dotsPerInch > 0) || widthPixels <= 0 || heightPixels <= 0)
            return false;
        double width = widthPixels / static_cast<double>(dotsPerInch);
        double height = heightPixels / static_cast<double>(dotsPerInch);
        double diagonal = std::sqrt(width * width + height * height);
        int longSide = std::max(widthPixels, heightPixels);
        int shortSide = std::min(widthPixels, heightPixels);
        return diagonal > 6.5 && longSide / shortSide < 2;
    }

    // The device's own screen.
    static bool IsTabet() {
        return IsTabet(platform::Screen::width(), platform::Screen::height(), platform::Screen::dpi());
    }
};
