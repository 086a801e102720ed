/*
 * Registers for PrintEvent on the object's animator at start and logs each event's string with the
 * game time; without an animator nothing is registered.
 */
#include "motion/AudioCaller.h"

#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/runtime/Time.h"

void AudioCaller::Start() {
    // The Ref turns an event that outlives this component into a no-op.
    if (auto* animator = GetComponent<platform::Animator>())
        animator->AddEventReceiver("PrintEvent", [self = platform::Ref<AudioCaller>(this)](const platform::AnimationEvent& event) {
            if (self) self->PrintEvent(event.stringParameter);
        });
}

void AudioCaller::PrintEvent(const std::string& s) {
    platform::Log::Error("PrintEvent: " + s + " called at: " + std::to_string(platform::Time::time()));
}
