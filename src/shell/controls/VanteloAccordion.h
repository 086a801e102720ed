#pragma once
#include "platform/ui/Accordion.h"
#include "platform/ui/AccordionElement.h"

// The accordion list with entries added and removed at run time.
class VanteloAccordion : public platform::Accordion {
public:
    // Appends the entry and ties it to the toggle group and the accordion above it.
    void AddElement(platform::AccordionElement* accorditionElement);
    // Destroys every entry's object.
    void RemoveAllElements();
};
