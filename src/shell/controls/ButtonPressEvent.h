#pragma once
#include "platform/ui/UiEvent.h"

// An event without arguments, raised when a pointer goes down.
class ButtonPressEvent : public platform::UiEvent<> {};
