/*
 * Links an entry to its accordion, defined where Accordion is complete.
 */
#include "platform/ui/AccordionElement.h"

#include "platform/ui/Accordion.h"

namespace platform {

void AccordionElement::SetAccordion(Accordion* accordion) { _accordion = accordion; }

} // namespace platform
