#pragma once
#include "platform/ui/PointerEventData.h"
#include "platform/runtime/Ref.h"

#include <glm/glm.hpp>

#include <vector>

namespace platform {

class GameObject;
class Graphic;

// Pointer input, injected: by tests, the text display's commands or a device layer. Each call
// hit-tests the views at once: the top-most raycast-target graphic under the point (canvases by
// sort order, later siblings above earlier ones) receives the event, or the nearest object
// above it that handles that kind of event. A press that turns into a drag (moving past
// dragThreshold) sends no click.
class Input {
public:
    static void PointerDown(const glm::vec2& position);
    static void PointerMove(const glm::vec2& position);
    static void PointerUp(const glm::vec2& position);
    // Down and up at one point.
    static void Tap(const glm::vec2& position);
    // Down at from, steps moves to to, up there (a swipe when long enough).
    static void Drag(const glm::vec2& from, const glm::vec2& to, int steps = 10);
    static void Scroll(const glm::vec2& position, const glm::vec2& delta);
    // Two fingers about center moving from one distance apart to another.
    static void Pinch(const glm::vec2& center, float startDistance, float endDistance, int steps = 10);

    // Taps the centre of an object's rectangle.
    static void TapObject(const GameObject* object);
    static glm::vec2 ScreenCenter(const GameObject* object);

    // Graphics taking a touch at the point, top-most first; their objects.
    static std::vector<Graphic*> RaycastAll(const glm::vec2& position);
    static GameObject* Raycast(const glm::vec2& position);

    static glm::vec2 mousePosition() { return _position; }
    static bool GetMouseButton(int button) { return button == 0 && _pressed; }
    static int touchCount() { return _pressed ? 1 : 0; }
    static float dragThreshold() { return _dragThreshold; }
    static void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // Drops the pointer state and the gesture listeners.
    static void Reset();

private:
    static void Sync();

    static inline PointerEventData _data;
    static inline Ref<GameObject> _press;
    static inline Ref<GameObject> _drag;
    static inline bool _pressed = false;
    static inline glm::vec2 _position{0.0f};
    static inline float _dragThreshold = 10.0f;
};

} // namespace platform
