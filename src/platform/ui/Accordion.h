#pragma once
#include "platform/ui/AccordionElement.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

#include <vector>

namespace platform {

// The UI toolkit's accordion list: foldable entries, one open at a time.
class Accordion : public Component {
public:
    std::vector<Ref<AccordionElement>>& elements() { return _elements; }
    const std::vector<Ref<AccordionElement>>& elements() const { return _elements; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<Accordion>(*this); }

protected:
    std::vector<Ref<AccordionElement>> _elements;
};

} // namespace platform
