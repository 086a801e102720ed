#pragma once
#include "platform/runtime/ViewRevision.h"
#include "platform/ui/Graphic.h"
#include "platform/media/Picture.h"

#include <memory>
#include <string>

namespace platform {

// A picture in a view, tinted by its colour; may be filled only in part and have rounded corners.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    const std::shared_ptr<Picture>& sprite() const { return _sprite; }
    // The picture's name follows it; an empty picture keeps no name.
    void SetSprite(std::shared_ptr<Picture> sprite);
    // A picture known only by name (a bundled asset the headless build does not decode).
    const std::string& spriteName() const { return _spriteName; }
    void SetSpriteName(const std::string& name) { ViewRevision::Set(_spriteName, name, gameObject()); }

    Type type() const { return _type; }
    void SetType(Type type) { _type = type; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    float cornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius) { _cornerRadius = radius < 0.0f ? 0.0f : radius; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    // The rectangle takes the picture's pixel size.
    void SetNativeSize();

    std::shared_ptr<Component> Clone() const override { return std::make_shared<Image>(*this); }

private:
    std::shared_ptr<Picture> _sprite;
    std::string _spriteName;
    Type _type = Type::Simple;
    float _fillAmount = 1.0f;
    float _cornerRadius = 0.0f;
    bool _preserveAspect = false;
};

} // namespace platform
