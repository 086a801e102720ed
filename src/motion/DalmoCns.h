#pragma once
#include "platform/runtime/Component.h"

// Marks the second coach's constraint root; no behaviour.
class DalmoCns : public platform::Component {};
