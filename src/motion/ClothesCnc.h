#pragma once
#include "platform/runtime/Component.h"

// Marks an outfit's constraint root; no behaviour.
class ClothesCnc : public platform::Component {};
