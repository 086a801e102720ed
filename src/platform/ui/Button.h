#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// A tap target. Taps and Click() do nothing while the button cannot take input.
class Button : public Selectable {
public:
    UiEvent<> onClick;

    // The tap's action from code: the same rules as a tap. True when it ran.
    bool Click();

    unsigned HandledPointerEvents() const override { return PointerClick; }
    void OnPointerClick(PointerEventData&) override { Click(); }

    // Listeners stay with the original.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Button>(*this); }
    Button() = default;
    Button(const Button& other) : Selectable(other) {}
};

} // namespace platform
