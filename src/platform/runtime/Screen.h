/*
 * Holds the screen's state in static members shared by the whole process, so a value set in one
 * place is seen everywhere until Reset. The setters store what they are given, except that
 * SetOrientation may also swap width and height.
 */
#pragma once

namespace platform {

// AutoRotation counts as neither portrait nor landscape, so choosing it keeps the current
// resolution.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The device screen: settable for tests, a portrait phone by default.
class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    // Leaves the orientation as it is: setting 1920x1080 while in Portrait keeps both until
    // SetOrientation is next called.
    static void SetResolution(int width, int height) {
        _width = width;
        _height = height;
    }
    static float dpi() { return _dpi; }
    static void SetDpi(float dpi) { _dpi = dpi; }

    // Forcing portrait or landscape turns the resolution to match.
    static ScreenOrientation orientation() { return _orientation; }
    static void SetOrientation(ScreenOrientation orientation);

    // The four autorotate flags are only stored; SetOrientation does not consult them.
    static bool autorotateToPortrait() { return _autorotateToPortrait; }
    static void SetAutorotateToPortrait(bool on) { _autorotateToPortrait = on; }
    static bool autorotateToPortraitUpsideDown() { return _autorotateToPortraitUpsideDown; }
    static void SetAutorotateToPortraitUpsideDown(bool on) { _autorotateToPortraitUpsideDown = on; }
    static bool autorotateToLandscapeLeft() { return _autorotateToLandscapeLeft; }
    static void SetAutorotateToLandscapeLeft(bool on) { _autorotateToLandscapeLeft = on; }
    static bool autorotateToLandscapeRight() { return _autorotateToLandscapeRight; }
    static void SetAutorotateToLandscapeRight(bool on) { _autorotateToLandscapeRight = on; }

    static void Reset();

private:
    static inline int _width = 1080;
    static inline int _height = 1920;
    static inline float _dpi = 420.0f;
    static inline ScreenOrientation _orientation = ScreenOrientation::Portrait;
    static inline bool _autorotateToPortrait = true;
    static inline bool _autorotateToPortraitUpsideDown = true;
    static inline bool _autorotateToLandscapeLeft = true;
    static inline bool _autorotateToLandscapeRight = true;
};

} // namespace platform
