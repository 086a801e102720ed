#pragma once
#include "platform/anim/StateMachineBehaviour.h"

#include <string>
#include <vector>

// A state behaviour that clears a group of the coach's flags when its state is entered.
class FlagClearingBehaviour : public platform::StateMachineBehaviour {
public:
    const std::vector<std::string>& Flags() const { return *_flags; }

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state, int layerIndex) override;
    virtual void Clear(platform::Animator& animator);

protected:
    // flags: a list that lives as long as the process (one per kind, shared by every animator's
    // behaviours of that kind).
    FlagClearingBehaviour(const std::vector<std::string>& flags, bool warn) : _flags(&flags), _warn(warn) {}

private:
    const std::vector<std::string>* _flags;
    bool _warn;
};
