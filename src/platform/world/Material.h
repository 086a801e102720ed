#pragma once
#include "platform/base/Color.h"
#include "platform/media/Texture.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

// A material: a shader name and its property map. "color" and "mainTexture" are the
// "_BaseColor" and "_BaseMap" properties, as the shaders the coach uses name them.
class Material {
public:
    explicit Material(std::string name = "Material", std::string shader = "Lit")
        : _name(std::move(name)), _shader(std::move(shader)) {}

    const std::string& name() const { return _name; }
    void SetName(const std::string& name) { _name = name; }
    const std::string& shader() const { return _shader; }

    void SetColor(const std::string& property, const Color& color) { _colors[property] = color; }
    Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    float GetFloat(const std::string& property) const;
    void SetInt(const std::string& property, int value) { _floats[property] = static_cast<float>(value); }
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture) { _textures[property] = std::move(texture); }
    std::shared_ptr<Texture> GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    Color color() const { return GetColor("_BaseColor"); }
    void SetColor(const Color& color) { SetColor("_BaseColor", color); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_BaseMap"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_BaseMap", std::move(texture)); }

    // A copy that can change apart from this one; named "<name> (Instance)", as the engine names it.
    std::shared_ptr<Material> Instance() const;

private:
    std::string _name;
    std::string _shader;
    std::map<std::string, Color> _colors;
    std::map<std::string, float> _floats;
    std::map<std::string, std::shared_ptr<Texture>> _textures;
};

} // namespace platform
