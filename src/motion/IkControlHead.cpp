/*
 * Computes a fading look-at weight each frame and applies it in the IK pass. Update watches the
 * CamFollow flag, using headActive to notice when it flips and startTime as the clock of the
 * running fade. OnAnimatorIK multiplies the result by how directly the head faces the camera.
 */
#include "motion/IkControlHead.h"

#include "platform/anim/Animator.h"
#include "platform/runtime/Time.h"

#include <algorithm>

namespace {
float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return 3 * x * x - 2 * x * x * x;
}
} // namespace

void IkControlHead::Start() { animator = GetComponent<platform::Animator>(); }

void IkControlHead::Activate() {
    ikposblend = 0;
    startTime = platform::Time::time();
    headActive = true;
}

void IkControlHead::Deactivate() {
    startTime = platform::Time::time();
    headActive = false;
}

void IkControlHead::Update() {
    if (!animator) return;
    const float now = platform::Time::time();
    const bool follow = animator->GetBool("CamFollow");
    if (follow) {
        if (!headActive) {
            ikposblend = 0;
            startTime = now;
            headActive = true;
        }
        // With the flag up for a third of a second, 1.5 * 0.333 gives 0.5, Smooth(0.5) is 0.5 and
        // the weight is 0.25. From two thirds of a second on, it stays at 0.5.
        if (ikposblend < MaxWeight) ikposblend = MaxWeight * Smooth(FadeRate * (now - startTime));
        return;
    }
    if (headActive) {
        headActive = false;
        startTime = now;
    }
    // The fade-out always starts from the full weight, however far the fade-in got.
    if (ikposblend > 0) ikposblend = MaxWeight * (1 - Smooth(FadeRate * (now - startTime)));
}

void IkControlHead::OnAnimatorIK(int) {
    if (!animator || !camPos || !headPos) return;
    // 1 when the head faces the camera; a head turned away gets no look-at.
    blend = -glm::dot(headPos->forward(), camPos->forward());
    animator->SetLookAtPosition(camPos->position());
    animator->SetLookAtWeight(ikposblend * blend);
}
