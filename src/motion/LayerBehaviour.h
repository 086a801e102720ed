#pragma once
#include "platform/anim/StateMachineBehaviour.h"

// Marks the state of a whole-body tension layer. No behaviour of its own.
class LayerBehaviour : public platform::StateMachineBehaviour {};
