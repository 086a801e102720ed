#pragma once
#include "platform/runtime/RoutineRunner.h"

// Host of frame-driven routines for the services of the whole process: its routines outlive
// every scene change.
class AsyncProcessor : public platform::RoutineRunner {};
