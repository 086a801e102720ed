/*
 * Hides the object's mesh on trigger enter and shows it on trigger exit; without a mesh renderer,
 * nothing happens.
 */
#include "motion/ItemColiderHelper.h"

#include "platform/world/MeshRenderer.h"

void ItemColiderHelper::OnTriggerEnter(platform::Collider&) { ShowMesh(false); }

void ItemColiderHelper::OnTriggerExit(platform::Collider&) { ShowMesh(true); }

void ItemColiderHelper::ShowMesh(bool show) {
    if (auto* mesh = GetComponent<platform::MeshRenderer>()) mesh->SetEnabled(show);
}
