#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

#include <memory>
#include <string>

namespace platform {
struct Picture;
} // namespace platform

// One category box of the routine choice grid.
class RoutineChooseButton : public platform::Component {
public:
    inline static const std::string NamePrefix = "Box";
    static constexpr float ScaleInTime = 0.45f;

    // A box named "Box" followed by its category id once Set, with its label and icon.
    static RoutineChooseButton* Build(platform::GameObject* parent);

    // With animate the box scales in from nothing after delay seconds; otherwise it is full size at once.
    void Set(int id, std::shared_ptr<platform::Picture> icon, float delay, bool animate);

    platform::Button* button() const { return _button.Get(); }
    platform::Text* Label() const { return _name.Get(); }
    platform::Image* Icon() const { return _image.Get(); }

    int Id = 0;

private:
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Text> _name;
    platform::Ref<platform::Image> _image;
};
