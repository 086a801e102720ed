#pragma once
#include "platform/ui/Tweener.h"

#include <functional>

namespace platform {

// Tweens played one after another (Append), together (Join) or at set times (Insert), with
// waits and callbacks between them. The sequence owns its tweens: they run only through it.
class Sequence {
public:
    Sequence() = default;
    explicit Sequence(Tweener handle) : _handle(std::move(handle)) {}

    Sequence& Append(const Tweener& tween);
    Sequence& Join(const Tweener& tween);
    Sequence& Insert(float at, const Tweener& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    Sequence& SetDelay(float seconds) { _handle.SetDelay(seconds); return *this; }
    Sequence& SetUpdate(bool ignoreTimeScale) { _handle.SetUpdate(ignoreTimeScale); return *this; }
    Sequence& OnComplete(std::function<void()> callback) { _handle.OnComplete(std::move(callback)); return *this; }
    Sequence& SetTarget(Object* target) { _handle.SetTarget(target); return *this; }
    void Kill(bool complete = false) { _handle.Kill(complete); }
    bool IsActive() const { return _handle.IsActive(); }
    bool IsComplete() const { return _handle.IsComplete(); }
    float duration() const { return _handle.duration(); }
    const Tweener& handle() const { return _handle; }
    operator Tweener() const { return _handle; }

private:
    Sequence& Place(double at, const Tweener& tween);

    Tweener _handle;
    double _lastStart = 0.0;
};

} // namespace platform
