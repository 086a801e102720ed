#pragma once
#include "platform/Component.h"

// Marks the second coach's constraint root; no behaviour.
class DalmoCns : public platform::Component {};
