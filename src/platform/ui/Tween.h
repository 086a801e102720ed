#pragma once
#include "platform/ui/Sequence.h"
#include "platform/ui/Tweener.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class Transform;

// The tween library. Tweens run in the frame loop's animation pass: a tween made during a frame
// starts counting with the next one, reads its start value when its delay has passed, and by
// default counts game time (frozen while the time scale is 0). A tween of duration 0 without a
// delay takes its end value at once and reports completion in the next pass. Tweens keep running
// while their target is inactive; a destroyed target drops its tweens without callbacks.
class Tween {
public:
    // Scale (local).
    static Tweener Scale(Transform* target, float endValue, float duration);
    static Tweener Scale(Transform* target, const glm::vec3& endValue, float duration);
    static Tweener ScaleX(Transform* target, float endValue, float duration);
    static Tweener ScaleY(Transform* target, float endValue, float duration);
    static Tweener ScaleZ(Transform* target, float endValue, float duration);
    // Position: world, or local to the parent.
    static Tweener Move(Transform* target, const glm::vec3& endValue, float duration);
    static Tweener MoveX(Transform* target, float endValue, float duration);
    static Tweener MoveY(Transform* target, float endValue, float duration);
    static Tweener MoveZ(Transform* target, float endValue, float duration);
    static Tweener LocalMove(Transform* target, const glm::vec3& endValue, float duration);
    static Tweener LocalMoveX(Transform* target, float endValue, float duration);
    static Tweener LocalMoveY(Transform* target, float endValue, float duration);
    static Tweener LocalMoveZ(Transform* target, float endValue, float duration);
    static Tweener AnchorPos(RectTransform* target, const glm::vec2& endValue, float duration);
    static Tweener AnchorPosX(RectTransform* target, float endValue, float duration);
    static Tweener AnchorPosY(RectTransform* target, float endValue, float duration);
    static Tweener SizeDelta(RectTransform* target, const glm::vec2& endValue, float duration);
    // Jumps: numJumps arcs of height power (negative: downwards) on the way to the end point.
    static Tweener Jump(Transform* target, const glm::vec3& endValue, float power, int numJumps, float duration);
    static Tweener LocalJump(Transform* target, const glm::vec3& endValue, float power, int numJumps,
                             float duration);
    static Tweener AnchorJump(RectTransform* target, const glm::vec2& endValue, float power, int numJumps,
                              float duration);
    // Rotation to Euler angles in degrees, the short way round.
    static Tweener Rotate(Transform* target, const glm::vec3& endEuler, float duration);
    static Tweener LocalRotate(Transform* target, const glm::vec3& endEuler, float duration);
    // Local rotation through the Euler angles themselves, so an end beyond 360 degrees turns whole turns.
    static Tweener LocalTurn(Transform* target, const glm::vec3& endEuler, float duration);
    // Punches: out by punch and back, vibrato swings, elasticity (0..1) how far the swings go
    // back past the start. They end where they started; linear unless an ease is set.
    static Tweener PunchScale(Transform* target, const glm::vec3& punch, float duration, int vibrato = 10,
                              float elasticity = 1.0f);
    static Tweener PunchPosition(Transform* target, const glm::vec3& punch, float duration, int vibrato = 10,
                                 float elasticity = 1.0f);
    static Tweener PunchRotation(Transform* target, const glm::vec3& punch, float duration, int vibrato = 10,
                                 float elasticity = 1.0f);
    // Fades and colours.
    static Tweener Fade(CanvasGroup* target, float endValue, float duration);
    static Tweener Fade(Graphic* target, float endValue, float duration);
    static Tweener Color(Graphic* target, const glm::vec4& endValue, float duration);
    static Tweener FillAmount(Image* target, float endValue, float duration);
    // Any float through a getter and a setter.
    static Tweener To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                      float duration);
    // A number from one value to another, handed to onUpdate each frame (the value tween).
    static Tweener Value(float from, float to, float duration, std::function<void(float)> onUpdate);
    // A wait of duration seconds, then the callback (a timer on the tween clock).
    static Tweener DelayedCall(float duration, std::function<void()> callback);
    static Sequence NewSequence();

    // Stops every running tween of target (for a scene object, also those of its components);
    // with complete they jump to their end and run their completions first. Returns the count.
    static int Kill(const Object* target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    static int ActiveCount();
    // Tweens that do not say otherwise: the default ease and time mode.
    static Ease defaultEase() { return _defaultEase; }
    static void SetDefaultEase(Ease ease) { _defaultEase = ease; }
    static bool defaultIgnoreTimeScale() { return _defaultIgnoreTimeScale; }
    static void SetDefaultIgnoreTimeScale(bool ignore) { _defaultIgnoreTimeScale = ignore; }

    // Drops every tween and the frame-loop hook (go with Engine::Reset).
    static void Reset();

private:
    friend class Sequence;
    static Tweener Add(std::shared_ptr<Tweener::State> state, Object* target);
    static void Update();
    static bool Matches(const Tweener::State& state, const Object* target);

    static inline std::vector<std::shared_ptr<Tweener::State>> _tweens;
    static inline int _passId = 0;
    static inline Ease _defaultEase = Ease::OutQuad;
    static inline bool _defaultIgnoreTimeScale = false;
};

} // namespace platform
