/*
 * Simulates one pointer over the loaded scenes, with its state shared by all calls. A press
 * raycasts to the topmost graphic, then looks upwards from it for the objects that take the press
 * and the drag; moves and the release go to those remembered objects. Tap and Drag are built from
 * PointerDown, PointerMove and PointerUp, while Scroll and Pinch leave the press state alone.
 * Strokes also feed GestureRecognizer.
 */
#include "platform/ui/Input.h"

#include "platform/ui/Canvas.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerHandler.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"

#include <algorithm>

namespace platform {
namespace {

// drawIndex is the place in the depth-first walk: parents come before children and earlier
// siblings before later ones, so a higher index lies on top.
struct Candidate {
    int sortOrder;
    int drawIndex;
    Graphic* graphic;
};

// The sort order is passed by value, so a canvas sets it for its own subtree and not for its
// siblings. The index is a reference and runs on across all roots and scenes. An inactive object
// drops its whole subtree.
void CollectGraphics(const GameObject& object, int sortOrder, int& index, std::vector<Candidate>& out) {
    if (!object.activeInHierarchy()) return;
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled())
        if (canvas->isRootCanvas() || canvas->overrideSorting()) sortOrder = canvas->sortingOrder();
    for (Graphic* graphic : object.GetComponents<Graphic>()) out.push_back({sortOrder, index++, graphic});
    for (const auto& child : object.children()) CollectGraphics(*child, sortOrder, index, out);
}

// The nearest object from object upwards with an enabled component taking event; and that component.
GameObject* FindHandler(GameObject* object, unsigned event, IPointerHandler** handler = nullptr) {
    for (; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (component->IsDestroyed() || !component->isActiveAndEnabled()) continue;
            auto* candidate = dynamic_cast<IPointerHandler*>(component.get());
            // One shared bit is enough, so a mask of several events finds a component that takes
            // just one of them.
            if (candidate && (candidate->HandledPointerEvents() & event)) {
                if (handler) *handler = candidate;
                return object;
            }
        }
    }
    return nullptr;
}

// Delivers to this object alone. FindHandler would go on to a parent when the object does not take
// the event; the comparison then drops the event instead.
template <class Call>
void Send(GameObject* object, unsigned event, Call&& call) {
    IPointerHandler* handler = nullptr;
    if (object && FindHandler(object, event, &handler) == object) call(*handler);
}

} // namespace

std::vector<Graphic*> Input::RaycastAll(const glm::vec2& position) {
    std::vector<Candidate> candidates;
    int index = 0;
    for (Scene* scene : SceneManager::GetLoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) CollectGraphics(*root, 0, index, candidates);
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // Topmost first: order 1 comes before order 0, and within one order index 5 comes before
        // index 3.
        return a.sortOrder != b.sortOrder ? a.sortOrder > b.sortOrder : a.drawIndex > b.drawIndex;
    });
    std::vector<Graphic*> hits;
    for (const auto& candidate : candidates)
        if (candidate.graphic->Raycast(position)) hits.push_back(candidate.graphic);
    return hits;
}

GameObject* Input::Raycast(const glm::vec2& position) {
    const auto hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

// Handlers see the targets through the event data, so this must follow each change of target
// before the next event goes out.
void Input::Sync() {
    _data.pointerPress = _press.Get();
    _data.pointerDrag = _drag.Get();
}

void Input::PointerDown(const glm::vec2& position) {
    // A second press without a release first ends the earlier one at its last position.
    if (_pressed) PointerUp(_position);
    _pressed = true;
    _position = position;
    _data = PointerEventData{};
    _data.position = _data.pressPosition = position;
    _data.eligibleForClick = true;
    GameObject* over = Raycast(position);
    _data.pointerEnter = over;

    GameObject* press = FindHandler(over, IPointerHandler::PointerDown);
    // An object that takes only clicks is still remembered, so that the release can match it. The
    // down event below goes to the first find only.
    _press = press ? press : FindHandler(over, IPointerHandler::PointerClick);
    _drag = FindHandler(over, IPointerHandler::BeginDrag | IPointerHandler::Drag);
    Sync();
    Send(press, IPointerHandler::PointerDown, [](IPointerHandler& h) { h.OnPointerDown(_data); });
    GestureRecognizer::PointerDown(position);
}

void Input::PointerMove(const glm::vec2& position) {
    // Taken before the stored position moves on, or it would be zero.
    _data.delta = position - _position;
    _position = position;
    _data.position = position;
    if (!_pressed) return;
    Sync();
    GameObject* drag = _drag.Get();
    // Measured from the press point, not from the last move: with a threshold of 10, steps of 6
    // and 5 in one direction start the drag at 11.
    if (!_data.dragging && drag && glm::length(position - _data.pressPosition) >= _dragThreshold) {
        _data.dragging = true;
        Send(drag, IPointerHandler::BeginDrag, [](IPointerHandler& h) { h.OnBeginDrag(_data); });
        // The press goes to the drag instead: no click for it.
        if (GameObject* press = _press.Get(); press != drag) {
            if (press) Send(press, IPointerHandler::PointerUp, [](IPointerHandler& h) { h.OnPointerUp(_data); });
            // A button inside a draggable list thus gets its up event but no click. An object that
            // takes both press and drag skips this block and can still be clicked.
            _data.eligibleForClick = false;
            _press = nullptr;
        }
        Sync();
    }
    // Read again, since OnBeginDrag may have changed the target. The move that starts a drag also
    // sends the first drag event.
    if (_data.dragging && (drag = _drag.Get()))
        Send(drag, IPointerHandler::Drag, [](IPointerHandler& h) { h.OnDrag(_data); });
}

void Input::PointerUp(const glm::vec2& position) {
    if (!_pressed) return;
    // Delivers the last stretch as a move, which may itself start a drag and so cancel the click.
    if (position != _position) PointerMove(position);
    _pressed = false;
    _data.position = position;
    Sync();
    GameObject* press = _press.Get();
    Send(press, IPointerHandler::PointerUp, [](IPointerHandler& h) { h.OnPointerUp(_data); });
    // The point is tested again after the up event: a click needs the release to lead to the same
    // object as the press, so sliding off a button cancels it.
    GameObject* clickHandler = FindHandler(Raycast(position), IPointerHandler::PointerClick);
    if (press && _data.eligibleForClick && clickHandler == _press.Get())
        Send(clickHandler, IPointerHandler::PointerClick, [](IPointerHandler& h) { h.OnPointerClick(_data); });
    // The end of the drag comes after the up event and the click, and before the targets are
    // cleared.
    if (_data.dragging)
        if (GameObject* drag = _drag.Get())
            Send(drag, IPointerHandler::EndDrag, [](IPointerHandler& h) { h.OnEndDrag(_data); });
    _data.dragging = false;
    _press = nullptr;
    _drag = nullptr;
    Sync();
    // Runs whatever the handlers did, so a stroke that dragged something can also be a swipe.
    GestureRecognizer::PointerUp(position);
}

void Input::Tap(const glm::vec2& position) {
    PointerDown(position);
    PointerUp(position);
}

void Input::Drag(const glm::vec2& from, const glm::vec2& to, int steps) {
    // At least one step, as the count is a divisor. Four steps from 0 to 100 move to 25, 50, 75
    // and 100.
    steps = std::max(1, steps);
    PointerDown(from);
    for (int i = 1; i <= steps; ++i) PointerMove(from + (to - from) * (static_cast<float>(i) / steps));
    PointerUp(to);
}

void Input::Scroll(const glm::vec2& position, const glm::vec2& delta) {
    // Local event data keeps a scroll from disturbing a press in progress.
    PointerEventData data;
    data.position = position;
    data.scrollDelta = delta;
    GameObject* over = Raycast(position);
    data.pointerEnter = over;
    Send(FindHandler(over, IPointerHandler::Scroll), IPointerHandler::Scroll,
         [&](IPointerHandler& h) { h.OnScroll(data); });
}

void Input::Pinch(const glm::vec2& center, float startDistance, float endDistance, int steps) {
    steps = std::max(1, steps);
    // The first step compares with the start. From 100 to 200 in two steps the distances are 150
    // and 200: the step scales are 1.5 and 1.33, the totals 1.5 and 2.
    float previous = startDistance;
    for (int i = 1; i <= steps; ++i) {
        const float distance = startDistance + (endDistance - startDistance) * (static_cast<float>(i) / steps);
        GestureRecognizer::PinchStep(center, previous, distance, startDistance);
        previous = distance;
    }
}

glm::vec2 Input::ScreenCenter(const GameObject* object) {
    const auto* rect = object ? dynamic_cast<const RectTransform*>(object->transform()) : nullptr;
    // A null object or one without a RectTransform gives (0, 0), and TapObject then taps there.
    if (!rect) return glm::vec2(0.0f);
    const auto corners = rect->GetWorldCorners();
    return (RectTransform::WorldToScreenPoint(corners[0]) + RectTransform::WorldToScreenPoint(corners[2])) * 0.5f;
}

void Input::TapObject(const GameObject* object) { Tap(ScreenCenter(object)); }

// Forgets a press or drag in progress without sending its up or end event.
void Input::Reset() {
    _data = PointerEventData{};
    _press = nullptr;
    _drag = nullptr;
    _pressed = false;
    _position = glm::vec2(0.0f);
    _dragThreshold = 10.0f;
    GestureRecognizer::Reset();
}

} // namespace platform
