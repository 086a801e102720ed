#pragma once
#include "platform/anim/StateMachineBehaviour.h"

#include <vector>

class ProgressionActor;

// An anchor state behaviour with a list of actors; nothing derives from it and playback does not use it.
class AnchorBehaviour : public platform::StateMachineBehaviour {
public:
    std::vector<ProgressionActor*> Actors;
    bool IsPose = false;

protected:
    AnchorBehaviour() = default;
};
