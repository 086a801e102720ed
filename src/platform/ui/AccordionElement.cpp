#include "platform/AccordionElement.h"

#include "platform/Accordion.h"

namespace platform {

void AccordionElement::SetAccordion(Accordion* accordion) { _accordion = accordion; }

} // namespace platform
