#pragma once
#include "motion/model/Dof.h"
#include "platform/runtime/Coroutine.h"

#include <string>
#include <vector>

namespace platform {
class Animator;
}
class IkControl;

// The preparation some anchor postures need before a pose's joint settings reach the animator:
// arm placement behind the back, the knee-sit hip lift, and arm and hip cues in the diamond, L and
// straddle sits. The pose sequencer runs it on each pose's entries in their received order.
class AnchorJointCues {
public:
    static constexpr int ArmsUp = 3, KneeSit = 10, DiamondSit = 11, LSit = 12, StraddleSit = 13, ArmsBehindBack = 16;

    // Right and left lift counters, and the L-sit and straddle-sit flags (right, left).
    int upsteps1 = 0, upsteps2 = 0;
    bool lsitSet1 = false, lsitSet2 = false, ssitSet1 = false, ssitSet2 = false;

    // Sets the cues' bools and triggers on the animator, with their waits. baseState is the
    // animator's base-layer state when the cues start; ik answers which tensions place a hand.
    platform::Coroutine Run(int currentRoot, std::vector<Dof> entries, int rootMapId, platform::Animator* animator,
                            IkControl* ik, std::string baseState);

    void ClearCounters();

private:
    bool TwoAndNone() const;
};
