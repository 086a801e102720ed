#pragma once
#include "platform/anim/AnimatorController.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/anim/StateMachineBehaviourRegistry.h"

#include <memory>

namespace testsupport {

// For tests of the platform's animator on the coach controller's data alone: every behaviour type
// the controller names is registered as one that does nothing, so that its states run bare on
// purpose. The coach's own behaviours belong to the motion engine, whose tests register them.
inline void RegisterInertBehaviours(const platform::AnimatorController& controller) {
    for (const auto& layer : controller.layers)
        for (const auto& state : layer.states)
            for (const auto& behaviour : state.behaviours)
                if (!platform::StateMachineBehaviourRegistry::Has(behaviour.type))
                    platform::StateMachineBehaviourRegistry::Register<platform::StateMachineBehaviour>(behaviour.type);
}

} // namespace testsupport
