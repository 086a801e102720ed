#pragma once
#include "platform/runtime/Component.h"
#include "platform/world/Material.h"

#include <memory>
#include <vector>

namespace platform {

// Draws its object with a list of material slots. The shared materials may be used by several
// renderers; reading `materials` (or `material`) first gives this renderer its own instances,
// so that changing them touches no other renderer, as the engine does.
class Renderer : public Component {
public:
    // Drawn while enabled on an active object (SetEnabled switches it).
    bool IsVisible() const { return isActiveAndEnabled(); }

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _shared; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const { return _shared.empty() ? nullptr : _shared[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's instances, made on first use.
    const std::vector<std::shared_ptr<Material>>& materials();
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material); // slot 0, used as it is

private:
    std::vector<std::shared_ptr<Material>> _shared;
    bool _instanced = false;
};

} // namespace platform
