#pragma once
#include "platform/media/Picture.h"

namespace platform {

// A picture of the views drawn now, at the screen's size: every visible image and raw image
// (and other drawn graphics except labels, which have no font here) filled into its
// rectangle, canvases by sort order, later siblings over earlier ones, view-group opacity
// applied, over an opaque black screen. Take it at the end of a frame (after
// WaitForEndOfFrame), when every view has moved.
class ScreenCapture {
public:
    static Picture CaptureScreenshotAsPicture();
};

} // namespace platform
