/*
 * Lays tweens and callbacks out on one time line: each is stored as a child with its start time in
 * the state behind the handle, and the length grows to cover it. Without a state the building
 * calls change nothing.
 */
#include "platform/ui/Sequence.h"

#include <algorithm>

namespace platform {

Sequence& Sequence::Place(double at, const Tweener& tween) {
    auto* state = _handle.state().get();
    if (!state || !tween.state() || tween.state().get() == state) return *this;
    // Marked nested, the tween is skipped by Tween::Update and dropped from its list, so it is not
    // advanced twice.
    tween.state()->nested = true;
    state->children.push_back({at, tween.state(), nullptr, false});
    _lastStart = at;
    // Appending 2 s with a 0.5 s delay at 0 gives length 2.5; a Join then starts at 0, the next
    // Append at 2.5.
    const double end = at + tween.state()->delay + tween.state()->duration;
    state->duration = std::max(state->duration, static_cast<float>(end));
    return *this;
}

Sequence& Sequence::Append(const Tweener& tween) {
    return Place(_handle.IsValid() ? _handle.duration() : 0.0, tween);
}

Sequence& Sequence::Join(const Tweener& tween) { return Place(_lastStart, tween); }

Sequence& Sequence::Insert(float at, const Tweener& tween) { return Place(std::max(0.0f, at), tween); }

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* state = _handle.state().get()) {
        _lastStart = state->duration;
        state->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* state = _handle.state().get()) {
        _lastStart = state->duration;
        state->children.push_back({state->duration, nullptr, std::move(callback), false});
    }
    return *this;
}

} // namespace platform
