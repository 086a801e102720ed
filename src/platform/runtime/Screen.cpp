/*
 * Applies orientation changes to the stored resolution and restores the default screen.
 */
#include "platform/runtime/Screen.h"

#include <utility>

namespace platform {

void Screen::SetOrientation(ScreenOrientation orientation) {
    _orientation = orientation;
    const bool portrait =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    const bool landscape =
        orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    // Portrait on 1920x1080 gives 1080x1920; a size that already fits, a square one or
    // AutoRotation leaves it alone.
    if ((portrait && _width > _height) || (landscape && _height > _width)) std::swap(_width, _height);
}

void Screen::Reset() {
    // These repeat the initial values in the header; change both together.
    _width = 1080;
    _height = 1920;
    _dpi = 420.0f;
    _orientation = ScreenOrientation::Portrait;
    _autorotateToPortrait = true;
    _autorotateToPortraitUpsideDown = true;
    _autorotateToLandscapeLeft = true;
    _autorotateToLandscapeRight = true;
}

} // namespace platform
