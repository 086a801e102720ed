/*
 * Keeps the accordion's element list in step with entries added at run time, and destroys their
 * objects when the list is emptied.
 */
#include "shell/controls/VanteloAccordion.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/runtime/Transform.h"

void VanteloAccordion::AddElement(platform::AccordionElement* accorditionElement) {
    if (!accorditionElement) return;
    _elements.emplace_back(accorditionElement);
    // The search for a group and an accordion starts at the entry's parent, so parent the entry
    // before adding it; without a parent both are set to null.
    platform::GameObject* above = accorditionElement->gameObject()->parent();
    accorditionElement->SetGroup(above ? above->GetComponentInParent<platform::ToggleGroup>() : nullptr);
    accorditionElement->SetAccordion(above ? above->GetComponentInParent<VanteloAccordion>() : nullptr);
    accorditionElement->transform()->SetLocalScale(glm::vec3(1.0f));
}

void VanteloAccordion::RemoveAllElements() {
    for (const auto& element : _elements)
        if (element) platform::Object::Destroy(element->gameObject());
    _elements.clear();
}
