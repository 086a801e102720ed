#pragma once
#include "motion/BaseBehaviour.h"

// A neutral state: entering it changes nothing.
class RestBehaviour : public BaseBehaviour {
public:
    RestBehaviour() : BaseBehaviour(false) {}
};
