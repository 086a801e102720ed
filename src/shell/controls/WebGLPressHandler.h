#pragma once
#include "platform/runtime/Component.h"
#include "platform/ui/IPointerHandler.h"
#include "shell/controls/ButtonPressEvent.h"

// Raises OnPress when a pointer goes down on the object, not when it is released.
class WebGLPressHandler : public platform::Component, public platform::IPointerHandler {
public:
    unsigned HandledPointerEvents() const override { return PointerDown; }
    void OnPointerDown(platform::PointerEventData&) override { OnPress.Invoke(); }

    ButtonPressEvent OnPress;
};
