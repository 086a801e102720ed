#pragma once
#include "motion/BaseBehaviour.h"

// An anchor posture state.
class AnchorPoseBehaviour : public BaseBehaviour {
public:
    AnchorPoseBehaviour() : BaseBehaviour(true) {}
};
