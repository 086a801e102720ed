/*
 * Entering hides and leaving shows every listed object; ShowAll passes over entries whose
 * reference is empty.
 */
#include "motion/RoofHelper.h"

void RoofHelper::OnTriggerEnter(platform::Collider&) { ShowAll(false); }

void RoofHelper::OnTriggerExit(platform::Collider&) { ShowAll(true); }

void RoofHelper::ShowAll(bool show) {
    for (const auto& object : _hideObjectsList)
        if (object) object->SetActive(show);
}
