/*
 * Holds a single list of material slots that starts out shared and is replaced in place by this
 * renderer's own instances on the first read through materials(). The _instanced flag records that
 * swap, and assigning shared materials clears it.
 */
#include "platform/world/Renderer.h"

namespace platform {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _shared = std::move(materials);
    _instanced = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_shared.empty()) _shared.resize(1);
    _shared[0] = std::move(material);
    _instanced = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (!_instanced) {
        for (auto& slot : _shared)
            if (slot) slot = slot->Instance();
        _instanced = true;
    }
    return _shared;
}

std::shared_ptr<Material> Renderer::material() {
    const auto& slots = materials();
    return slots.empty() ? nullptr : slots[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // Makes the instances first, so that a later read does not swap the material stored here for
    // an instance of it.
    materials();
    if (_shared.empty()) _shared.resize(1);
    _shared[0] = std::move(material);
}

} // namespace platform
