#pragma once
#include "motion/BaseBehaviour.h"

// A pose state of a joint or tension layer.
class PoseBehaviour : public BaseBehaviour {
public:
    PoseBehaviour() : BaseBehaviour(true) {}
};
