#pragma once
#include "platform/anim/StateMachineBehaviour.h"

#include <string>
#include <vector>

// On the neutral states "Zero1" and "Zero2" of the base layer: clears the anchor postures of the
// standing group (1) or the floor group (2).
class AnchorStateBehaviour : public platform::StateMachineBehaviour {
public:
    static const std::vector<std::string>& Group1();
    static const std::vector<std::string>& Group2();

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state, int layerIndex) override;

    void ResetState1(platform::Animator& animator);
    void ResetState2(platform::Animator& animator);
    bool Is1Off(const platform::Animator& animator) const;
    bool Is2Off(const platform::Animator& animator) const;
};
