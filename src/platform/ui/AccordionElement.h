#pragma once
#include "platform/runtime/Ref.h"
#include "platform/ui/Toggle.h"

namespace platform {

class Accordion;

// One foldable entry of an accordion: a toggle whose group keeps one entry open at a time.
class AccordionElement : public Toggle {
public:
    Accordion* accordion() const { return _accordion.Get(); }
    void SetAccordion(Accordion* accordion);

    std::shared_ptr<Component> Clone() const override { return std::make_shared<AccordionElement>(*this); }

private:
    Ref<Accordion> _accordion;
};

} // namespace platform
