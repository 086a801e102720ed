#pragma once
#include "platform/runtime/Component.h"

// Host of frame-driven routines for the services of the whole process. The project installer puts
// it on an object of the process-wide host, so its routines outlive every scene change and stop when
// that host goes.
class AsyncProcessor : public platform::Component {};
