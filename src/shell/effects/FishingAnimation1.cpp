/*
 * Awake records the screen width and each element's home position, and both slides build on these.
 * Each slide first places all elements at its starting x, then starts their tweens one by one,
 * _delay apart.
 */
#include "shell/effects/FishingAnimation1.h"

#include "platform/runtime/Screen.h"
#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForSeconds.h"

void FishingAnimation1::Awake() {
    _screenWidth = platform::Screen::width();
    _original.clear();
    for (const auto& element : _elements) {
        // An empty entry still gets a zero placeholder, so that _original and _elements share the
        // same indexes.
        const glm::vec3 local = element ? element->localPosition() : glm::vec3(0.0f);
        _original.emplace_back(local.x, local.y);
    }
}

void FishingAnimation1::SetLocalX(platform::Transform& element, float x) {
    glm::vec3 local = element.localPosition();
    element.SetLocalPosition({x, local.y, local.z});
}

void FishingAnimation1::StartFishing(float to) { StartCoroutine(Co_SlideIn(to)); }

void FishingAnimation1::FishingNextAnim(float to) { StartCoroutine(Co_SlideOut(to)); }

platform::Coroutine FishingAnimation1::Co_SlideIn(float to) {
    // On a screen 1000 wide, a `to` of -1 gives a local x of -1000.
    const float away = static_cast<float>(_screenWidth) * to;
    for (const auto& element : _elements)
        if (element) SetLocalX(*element, away);
    for (size_t i = 0; i < _elements.size(); ++i) {
        // An element added after Awake has no recorded home, so it stays at the away position.
        if (_elements[i] && i < _original.size()) platform::Tween::LocalMoveX(_elements[i].Get(), _original[i].x, _moveTime);
        co_await platform::WaitForSeconds(_delay);
    }
}

platform::Coroutine FishingAnimation1::Co_SlideOut(float to) {
    const float away = static_cast<float>(_screenWidth) * to;
    // All elements leave from the first one's home x, or from 0 when none was recorded.
    const float lineUp = _original.empty() ? 0.0f : _original.front().x;
    for (const auto& element : _elements)
        if (element) SetLocalX(*element, lineUp);
    for (const auto& element : _elements) {
        if (element) platform::Tween::LocalMoveX(element.Get(), away, _moveTime);
        co_await platform::WaitForSeconds(_delay);
    }
}
