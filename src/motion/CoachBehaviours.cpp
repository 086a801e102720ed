/*
 * Ties the behaviour names found in the coach's controller data to the classes that carry them
 * out. It is one flat list of sixteen registrations, each pairing a class with a string, and the
 * registry holds the result; the class itself keeps no state.
 */
#include "motion/CoachBehaviours.h"

#include "motion/AnchorPoseBehaviour.h"
#include "motion/AnchorStateBehaviour.h"
#include "motion/LayerBehaviour.h"
#include "motion/PoseBehaviour.h"
#include "motion/RestBehaviour.h"
#include "motion/State1_TriggerBehaviour.h"
#include "motion/State2_TriggerBehaviour.h"
#include "motion/State3_TriggerBehaviour.h"
#include "motion/State4_TriggerBehaviour.h"
#include "motion/StateCat_TriggerBehaviour.h"
#include "motion/TensionIKOut.h"
#include "motion/TensionTransition.h"
#include "motion/TensionTransitionIn.h"
#include "motion/TensionTransitionInNew.h"
#include "motion/TensionTransitionOut.h"
#include "motion/TensionTransitionOutNew.h"
#include "platform/anim/StateMachineBehaviourRegistry.h"

// A new behaviour needs its header included above and a line here. AnchorBehaviour and
// BaseBehaviour have protected constructors and are not in the list; BaseBehaviour takes part
// through classes derived from it, such as AnchorPoseBehaviour.
void CoachBehaviours::RegisterAll() {
    // The string is the key the data uses and the template argument is the class. Renaming a class
    // therefore changes only the argument, while the string has to stay as the data spells it.
    platform::StateMachineBehaviourRegistry::Register<PoseBehaviour>("PoseBehaviour");
    platform::StateMachineBehaviourRegistry::Register<AnchorPoseBehaviour>("AnchorPoseBehaviour");
    platform::StateMachineBehaviourRegistry::Register<RestBehaviour>("RestBehaviour");
    platform::StateMachineBehaviourRegistry::Register<AnchorStateBehaviour>("AnchorStateBehaviour");
    platform::StateMachineBehaviourRegistry::Register<State1_TriggerBehaviour>("State1_TriggerBehaviour");
    platform::StateMachineBehaviourRegistry::Register<State2_TriggerBehaviour>("State2_TriggerBehaviour");
    platform::StateMachineBehaviourRegistry::Register<State3_TriggerBehaviour>("State3_TriggerBehaviour");
    platform::StateMachineBehaviourRegistry::Register<State4_TriggerBehaviour>("State4_TriggerBehaviour");
    platform::StateMachineBehaviourRegistry::Register<StateCat_TriggerBehaviour>("StateCat_TriggerBehaviour");
    platform::StateMachineBehaviourRegistry::Register<TensionTransition>("TensionTransition");
    platform::StateMachineBehaviourRegistry::Register<TensionTransitionIn>("TensionTransitionIn");
    platform::StateMachineBehaviourRegistry::Register<TensionTransitionInNew>("TensionTransitionInNew");
    platform::StateMachineBehaviourRegistry::Register<TensionTransitionOut>("TensionTransitionOut");
    platform::StateMachineBehaviourRegistry::Register<TensionTransitionOutNew>("TensionTransitionOutNew");
    platform::StateMachineBehaviourRegistry::Register<TensionIKOut>("TensionIKOut");
    platform::StateMachineBehaviourRegistry::Register<LayerBehaviour>("LayerBehaviour");
}
