/*
 * Start binds two named animation events to this component's handlers. Each callback tests its
 * reference before calling, and without an Animator on the object nothing is bound.
 */
#include "motion/RuviIntroAudioSync.h"

#include "motion/ProgressionManager.h"
#include "platform/anim/Animator.h"

void RuviIntroAudioSync::Start() {
    if (auto* animator = GetComponent<platform::Animator>()) {
        platform::Ref<RuviIntroAudioSync> self(this);
        animator->AddEventReceiver("LoadIntroAudio", [self](const platform::AnimationEvent& event) {
            if (self) self->LoadIntroAudio(event.intParameter);
        });
        animator->AddEventReceiver("EndIntro", [self](const platform::AnimationEvent&) {
            if (self) self->EndIntro();
        });
    }
}
