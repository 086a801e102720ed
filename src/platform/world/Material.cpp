/*
 * Looks up material properties by name, with a fallback for names not set, and makes separate
 * copies.
 */
#include "platform/world/Material.h"

namespace platform {

Color Material::GetColor(const std::string& property) const {
    // Uses find because operator[] would add the entry, and HasProperty would then report it.
    auto it = _colors.find(property);
    return it == _colors.end() ? Color::white() : it->second;
}

float Material::GetFloat(const std::string& property) const {
    auto it = _floats.find(property);
    return it == _floats.end() ? 0.0f : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
    auto it = _textures.find(property);
    return it == _textures.end() ? nullptr : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return _colors.count(property) || _floats.count(property) || _textures.count(property);
}

std::shared_ptr<Material> Material::Instance() const {
    // The maps are copied, but the textures in them stay shared.
    auto copy = std::make_shared<Material>(*this);
    copy->_name = _name + " (Instance)";
    return copy;
}

} // namespace platform
