#pragma once
#include "platform/runtime/Component.h"

// Marks a screen's loading overlay; the overlay shows while its object is active.
class Loading : public platform::Component {};
