/*
 * Makes tweens and runs them from one shared list. A factory packs a getter, a setter and a shape
 * into two closures: startup stores the start value, and apply writes the value for a given
 * progress. Add fills in the defaults and lists the state, and Update advances the listed states
 * in an animation pass. Loops that can run callbacks walk a copy of the list, because a callback
 * may add, kill or reset tweens. Tweens nested in a sequence are left to that sequence.
 */
#include "platform/ui/Tween.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/runtime/RectTransform.h"
#include "platform/base/SafeCall.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// A tween of one value of T read with get, written with set: shape(start, progress) gives the value.
template <class T, class Get, class Set, class Shape>
std::shared_ptr<Tweener::State> MakeShaped(T* target, float duration, Get get, Set set, Shape shape) {
    using V = decltype(get(*target));
    // The target is only named inside decltype above, which does not evaluate it, so a null target
    // is not read here; both closures test the Ref before they touch it.
    auto state = std::make_shared<Tweener::State>();
    state->duration = std::max(0.0f, duration);
    // Shared because startup writes it and apply reads it, and the two closures are stored
    // separately. Reading the start in startup means that changes made to the target before then
    // are taken into account.
    auto start = std::make_shared<V>();
    Ref<T> ref(target);
    state->startup = [ref, start, get] {
        if (T* t = ref.Get()) *start = get(*t);
    };
    state->apply = [ref, start, set, shape](float k) {
        if (T* t = ref.Get()) set(*t, shape(*start, k));
    };
    return state;
}

template <class T, class V, class Get, class Set>
std::shared_ptr<Tweener::State> Make(T* target, V end, float duration, Get get, Set set) {
    // Progress is not clamped, so values past 1 carry on beyond the end: from 10 to 20, k 0.25
    // gives 12.5 and k 1.1 gives 21.
    return MakeShaped(target, duration, get, set, [end](V start, float k) { return start + (end - start) * k; });
}

glm::vec3 WithAxis(glm::vec3 v, int axis, float value) {
    v[axis] = value;
    return v;
}

// How far a punch is out at linear progress t: swings of shrinking size, the backward ones scaled.
float PunchOffset(float t, int vibrato, float elasticity) {
    // Zero at both ends, so a punch finishes exactly on the value it started from.
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    const int swings = std::max(1, vibrato);
    // Each swing is half a sine period, so the sign alternates. With vibrato 2 and elasticity 0.5,
    // t 0.25 gives 0.75 * 1 = 0.75, and t 0.75 gives 0.25 * -1 * 0.5 = -0.125.
    const float wave = std::sin(t * static_cast<float>(swings) * std::numbers::pi_v<float>);
    const float envelope = 1.0f - t;
    return envelope * (wave < 0.0f ? wave * std::clamp(elasticity, 0.0f, 1.0f) : wave);
}

template <class T, class V, class Get, class Set>
std::shared_ptr<Tweener::State> MakePunch(T* target, V punch, float duration, int vibrato, float elasticity, Get get,
                                          Set set) {
    auto state = MakeShaped(target, duration, get, set, [punch, vibrato, elasticity](V start, float k) {
        return start + punch * PunchOffset(k, vibrato, elasticity);
    });
    // PunchOffset expects linear progress; an eased one would bunch the swings together. Being set
    // before Add, it also escapes the default ease there.
    state->ease = Ease::Linear;
    return state;
}

template <class T, class V, class Get, class Set>
std::shared_ptr<Tweener::State> MakeJump(T* target, V end, float power, int numJumps, float duration, Get get,
                                         Set set) {
    const int jumps = std::max(1, numJumps);
    auto state = MakeShaped(target, duration, get, set, [end, power, jumps](V start, float k) {
        V value = start + (end - start) * k;
        // The fraction of the current hop that is done: with 2 jumps, k 0.75 gives 1.5 and so
        // phase 0.5, the middle of the second hop.
        float phase = k * static_cast<float>(jumps);
        phase -= std::floor(phase);
        // Keeps the end on the ground when progress goes past 1; with one jump, k 1.1 would
        // otherwise leave phase 0.1 and lift the value.
        if (k >= 1.0f) phase = 0.0f;
        // 4p(1 - p) is a parabola that is 0 at both ends of a hop and 1 in its middle, so power is
        // the height of each hop above the straight path. With power 3, phase 0.5 adds 3.
        value.y += power * 4.0f * phase * (1.0f - phase);
        return value;
    });
    state->ease = Ease::Linear;
    return state;
}

} // namespace

Tweener Tween::Add(std::shared_ptr<Tweener::State> state, Object* target) {
    // OutQuad stands for no choice made, so it gives way to the default ease, while the Linear
    // that punches and jumps set beforehand is kept.
    state->ease = state->ease == Ease::OutQuad ? _defaultEase : state->ease;
    state->ignoreTimeScale = _defaultIgnoreTimeScale;
    // Update skips a state in the frame it was made, so its time does not begin with a delta that
    // passed before it existed.
    state->createdFrame = Time::frameCount();
    if (target) {
        state->target = Ref<Object>(target);
        // An empty Ref looks the same whether the target is gone or was never given; this flag
        // tells the two apart.
        state->hasTarget = true;
    }
    // The pass is registered with the first tween and stays until Reset, even while the list is
    // empty.
    if (_passId == 0) _passId = Engine::AddAnimationPass([] { Update(); });
    _tweens.push_back(state);
    // An instant change shows at once; its completion comes with the next pass.
    if (!state->isSequence && state->duration <= 0.0f) {
        state->Start();
        // States such as those of DelayedCall have no apply, as they only wait.
        if (state->apply) SafeCall("update", "tween", [&] { state->apply(1.0f); });
    }
    return Tweener(std::move(state));
}

void Tween::Update() {
    if (_tweens.empty()) return;
    const int frame = Time::frameCount();
    // Copying the shared pointers keeps each state alive through the loop, and a tween added by a
    // callback cannot invalidate the iteration.
    const auto tweens = _tweens;
    for (const auto& state : tweens) {
        // Tested per state inside the loop, since a callback run earlier in the same pass may have
        // killed or nested this one.
        if (state->nested || state->killed || state->complete || state->createdFrame == frame) continue;
        const double dt = state->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        state->Advance(dt);
    }
    // Works on the live list, so tweens added during the loop stay. A nested state can go because
    // its sequence holds it as a child.
    std::erase_if(_tweens, [](const auto& state) { return state->nested || state->killed || state->complete; });
}

bool Tween::Matches(const Tweener::State& state, const Object* target) {
    // A null target matches nothing, so tweens made without a target, such as those of To and
    // Value, are not found this way until they are given one.
    if (!target || state.nested || state.killed || state.complete) return false;
    const Object* own = state.target.Get();
    if (!own) return false;
    if (own == target) return true;
    // A component's tween is also found through its game object, but not through a sibling
    // component: a CanvasGroup fade matches the group and its object, not the object's Transform.
    if (const auto* component = dynamic_cast<const Component*>(own)) return component->gameObject() == target;
    return false;
}

int Tween::Kill(const Object* target, bool complete) {
    int count = 0;
    const auto tweens = _tweens;
    for (const auto& state : tweens) {
        // Checked anew at each turn, because killing one tween may already have ended another.
        // Tweens inside a sequence do not match and are not counted.
        if (!Matches(*state, target)) continue;
        Tweener(state).Kill(complete);
        ++count;
    }
    return count;
}

void Tween::KillAll(bool complete) {
    const auto tweens = _tweens;
    for (const auto& state : tweens)
        if (!state->nested) Tweener(state).Kill(complete);
}

bool Tween::IsTweening(const Object* target) {
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const auto& state) { return Matches(*state, target); });
}

int Tween::ActiveCount() {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& state) {
        // A state whose target is gone is not counted, even while it is still in the list.
        return !state->nested && !state->killed && !state->complete && !state->TargetLost();
    }));
}

void Tween::Reset() {
    // The flag reaches handles kept elsewhere and an Update loop that is walking its copy. Only
    // the flag is set, so no Kill or completion step is run from here.
    for (auto& state : _tweens) state->killed = true;
    _tweens.clear();
    if (_passId != 0) Engine::RemoveAnimationPass(_passId);
    // Zero makes the next Add register a new pass.
    _passId = 0;
    _defaultEase = Ease::OutQuad;
    _defaultIgnoreTimeScale = false;
}

// --- Transforms

Tweener Tween::Scale(Transform* target, float endValue, float duration) {
    return Scale(target, glm::vec3(endValue), duration);
}

Tweener Tween::Scale(Transform* target, const glm::vec3& endValue, float duration) {
    return Add(Make(target, endValue, duration, [](Transform& t) { return t.localScale(); },
                    [](Transform& t, glm::vec3 v) { t.SetLocalScale(v); }),
               target);
}

// Each step reads the whole vector again and replaces one component. Tweens on different axes of
// one transform can therefore run together, whereas Move, LocalMove and the vector Scale write all
// three components and would overwrite them.
#define PLATFORM_AXIS_TWEEN(Name, Get, Set, Axis)                                                              \
    Tweener Tween::Name(Transform* target, float endValue, float duration) {                                   \
        return Add(Make(target, endValue, duration, [](Transform& t) { return t.Get()[Axis]; },                  \
                        [](Transform& t, float v) { t.Set(WithAxis(t.Get(), Axis, v)); }),                     \
                   target);                                                                                     \
    }
PLATFORM_AXIS_TWEEN(ScaleX, localScale, SetLocalScale, 0)
PLATFORM_AXIS_TWEEN(ScaleY, localScale, SetLocalScale, 1)
PLATFORM_AXIS_TWEEN(ScaleZ, localScale, SetLocalScale, 2)
PLATFORM_AXIS_TWEEN(MoveX, position, SetPosition, 0)
PLATFORM_AXIS_TWEEN(MoveY, position, SetPosition, 1)
PLATFORM_AXIS_TWEEN(MoveZ, position, SetPosition, 2)
PLATFORM_AXIS_TWEEN(LocalMoveX, localPosition, SetLocalPosition, 0)
PLATFORM_AXIS_TWEEN(LocalMoveY, localPosition, SetLocalPosition, 1)
PLATFORM_AXIS_TWEEN(LocalMoveZ, localPosition, SetLocalPosition, 2)
#undef PLATFORM_AXIS_TWEEN

Tweener Tween::Move(Transform* target, const glm::vec3& endValue, float duration) {
    return Add(Make(target, endValue, duration, [](Transform& t) { return t.position(); },
                    [](Transform& t, glm::vec3 v) { t.SetPosition(v); }),
               target);
}

Tweener Tween::LocalMove(Transform* target, const glm::vec3& endValue, float duration) {
    return Add(Make(target, endValue, duration, [](Transform& t) { return t.localPosition(); },
                    [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); }),
               target);
}

Tweener Tween::AnchorPos(RectTransform* target, const glm::vec2& endValue, float duration) {
    return Add(Make(target, endValue, duration, [](RectTransform& t) { return t.anchoredPosition(); },
                    [](RectTransform& t, glm::vec2 v) { t.SetAnchoredPosition(v); }),
               target);
}

Tweener Tween::AnchorPosX(RectTransform* target, float endValue, float duration) {
    return Add(Make(target, endValue, duration, [](RectTransform& t) { return t.anchoredPosition().x; },
                    [](RectTransform& t, float v) { t.SetAnchoredPosition({v, t.anchoredPosition().y}); }),
               target);
}

Tweener Tween::AnchorPosY(RectTransform* target, float endValue, float duration) {
    return Add(Make(target, endValue, duration, [](RectTransform& t) { return t.anchoredPosition().y; },
                    [](RectTransform& t, float v) { t.SetAnchoredPosition({t.anchoredPosition().x, v}); }),
               target);
}

Tweener Tween::SizeDelta(RectTransform* target, const glm::vec2& endValue, float duration) {
    return Add(Make(target, endValue, duration, [](RectTransform& t) { return t.sizeDelta(); },
                    [](RectTransform& t, glm::vec2 v) { t.SetSizeDelta(v); }),
               target);
}

Tweener Tween::Jump(Transform* target, const glm::vec3& endValue, float power, int numJumps, float duration) {
    // The hops are added to y in world space, on top of the straight path to endValue; LocalJump
    // does the same in the parent's space.
    return Add(MakeJump(target, endValue, power, numJumps, duration, [](Transform& t) { return t.position(); },
                        [](Transform& t, glm::vec3 v) { t.SetPosition(v); }),
               target);
}

Tweener Tween::LocalJump(Transform* target, const glm::vec3& endValue, float power, int numJumps, float duration) {
    return Add(MakeJump(target, endValue, power, numJumps, duration, [](Transform& t) { return t.localPosition(); },
                        [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); }),
               target);
}

Tweener Tween::AnchorJump(RectTransform* target, const glm::vec2& endValue, float power, int numJumps,
                          float duration) {
    return Add(MakeJump(target, endValue, power, numJumps, duration,
                        [](RectTransform& t) { return t.anchoredPosition(); },
                        [](RectTransform& t, glm::vec2 v) { t.SetAnchoredPosition(v); }),
               target);
}

Tweener Tween::Rotate(Transform* target, const glm::vec3& endEuler, float duration) {
    const glm::quat end = Transform::QuaternionFromEuler(endEuler);
    // slerp takes the shorter arc: from 0 to 270 degrees about one axis it turns 90 the other way,
    // and a goal of 360 does not move at all. Normalising keeps rounding errors from leaving a
    // quaternion that is not of unit length.
    return Add(MakeShaped(target, duration, [](Transform& t) { return t.rotation(); },
                          [](Transform& t, glm::quat q) { t.SetRotation(q); },
                          [end](glm::quat start, float k) { return glm::normalize(glm::slerp(start, end, k)); }),
               target);
}

Tweener Tween::LocalRotate(Transform* target, const glm::vec3& endEuler, float duration) {
    const glm::quat end = Transform::QuaternionFromEuler(endEuler);
    return Add(MakeShaped(target, duration, [](Transform& t) { return t.localRotation(); },
                          [](Transform& t, glm::quat q) { t.SetLocalRotation(q); },
                          [end](glm::quat start, float k) { return glm::normalize(glm::slerp(start, end, k)); }),
               target);
}

Tweener Tween::LocalTurn(Transform* target, const glm::vec3& endEuler, float duration) {
    // Blends the angles as plain numbers instead of quaternions, so the size and direction of a
    // turn are kept: from 0 to 360 makes one full turn, where LocalRotate would stay still.
    return Add(MakeShaped(target, duration, [](Transform& t) { return t.localEulerAngles(); },
                          [](Transform& t, glm::vec3 v) { t.SetLocalEulerAngles(v); },
                          [endEuler](glm::vec3 start, float k) { return start + (endEuler - start) * k; }),
               target);
}

Tweener Tween::PunchScale(Transform* target, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    // The punch is an offset, not a goal: with scale 1, punch 0.2 and one swing, the halfway point
    // is 1 + 0.2 * 0.5 = 1.1.
    return Add(MakePunch(target, punch, duration, vibrato, elasticity, [](Transform& t) { return t.localScale(); },
                         [](Transform& t, glm::vec3 v) { t.SetLocalScale(v); }),
               target);
}

Tweener Tween::PunchPosition(Transform* target, const glm::vec3& punch, float duration, int vibrato,
                             float elasticity) {
    return Add(MakePunch(target, punch, duration, vibrato, elasticity,
                         [](Transform& t) { return t.localPosition(); },
                         [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); }),
               target);
}

Tweener Tween::PunchRotation(Transform* target, const glm::vec3& punch, float duration, int vibrato,
                             float elasticity) {
    // Euler offsets on top of the starting local rotation.
    auto state = MakeShaped(target, duration, [](Transform& t) { return t.localRotation(); },
                            [](Transform& t, glm::quat q) { t.SetLocalRotation(q); },
                            [punch, vibrato, elasticity](glm::quat start, float k) {
                                // Rotations combine by multiplication, not addition, which is why
                                // MakePunch is not used. With the offset on the right, the punch
                                // turns about the object's own starting axes, and an offset of 0
                                // gives the start back.
                                return start * Transform::QuaternionFromEuler(punch * PunchOffset(k, vibrato, elasticity));
                            });
    state->ease = Ease::Linear;
    return Add(state, target);
}

// --- Views

Tweener Tween::Fade(CanvasGroup* target, float endValue, float duration) {
    return Add(Make(target, endValue, duration, [](CanvasGroup& g) { return g.alpha(); },
                    [](CanvasGroup& g, float v) { g.SetAlpha(v); }),
               target);
}

Tweener Tween::Fade(Graphic* target, float endValue, float duration) {
    return Add(Make(target, endValue, duration, [](Graphic& g) { return g.alpha(); },
                    [](Graphic& g, float v) { g.SetAlpha(v); }),
               target);
}

Tweener Tween::Color(Graphic* target, const glm::vec4& endValue, float duration) {
    return Add(Make(target, endValue, duration, [](Graphic& g) { return g.color(); },
                    [](Graphic& g, glm::vec4 v) { g.SetColor(v); }),
               target);
}

Tweener Tween::FillAmount(Image* target, float endValue, float duration) {
    return Add(Make(target, endValue, duration, [](Image& i) { return i.fillAmount(); },
                    [](Image& i, float v) { i.SetFillAmount(v); }),
               target);
}

// --- Values

Tweener Tween::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    auto state = std::make_shared<Tweener::State>();
    state->duration = std::max(0.0f, duration);
    // Without a getter the tween starts from 0.
    auto start = std::make_shared<float>(0.0f);
    state->startup = [getter, start] {
        if (getter) *start = getter();
    };
    state->apply = [setter, start, endValue](float k) {
        if (setter) setter(*start + (endValue - *start) * k);
    };
    // No target is recorded, so whatever the getter and setter capture must outlive the tween, or
    // the caller has to kill it in time.
    return Add(state, nullptr);
}

Tweener Tween::Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
    auto state = std::make_shared<Tweener::State>();
    state->duration = std::max(0.0f, duration);
    // Both ends are given, so there is no start value to read and no startup closure.
    state->apply = [from, to, onUpdate](float k) {
        if (onUpdate) onUpdate(from + (to - from) * k);
    };
    return Add(state, nullptr);
}

Tweener Tween::DelayedCall(float duration, std::function<void()> callback) {
    auto state = std::make_shared<Tweener::State>();
    state->duration = std::max(0.0f, duration);
    // The callback is the completion itself, so even with a duration of 0 it waits for a later
    // pass and does not run inside this call.
    state->onComplete = std::move(callback);
    return Add(state, nullptr).SetEase(Ease::Linear);
}

Sequence Tween::NewSequence() {
    auto state = std::make_shared<Tweener::State>();
    // Set before Add so that the branch for instant changes passes the sequence by; its children
    // and its length come only afterwards.
    state->isSequence = true;
    return Sequence(Add(state, nullptr));
}

} // namespace platform
