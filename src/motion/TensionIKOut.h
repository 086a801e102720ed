#pragma once
#include "platform/anim/StateMachineBehaviour.h"

// Marks a tension state whose hands the inverse kinematics takes. No behaviour of its own.
class TensionIKOut : public platform::StateMachineBehaviour {};
