#pragma once
#include "platform/anim/StateMachineBehaviour.h"

class ProgressionActor;

// A state behaviour that tells the coach's actor when its state is entered; pose states start a hold.
class BaseBehaviour : public platform::StateMachineBehaviour {
public:
    // The actor of this animator; set by the actor when it starts.
    ::ProgressionActor* ProgressionActor = nullptr;
    bool IsPose = false;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state, int layerIndex) override;

protected:
    explicit BaseBehaviour(bool isPose) : IsPose(isPose) {}
};
