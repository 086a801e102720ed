/*
 * Builds a grid box on top of a bouncy button and fills it for one category. Build only wires up
 * the parts; Set gives the box its id, name, label and icon and decides how it appears, so it has
 * to follow Build.
 */
#include "routine/RoutineChooseButton.h"

#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/locale/Localization.h"
#include "platform/media/Picture.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"
#include "shell/screens/ViewBuilder.h"

RoutineChooseButton* RoutineChooseButton::Build(platform::GameObject* parent) {
    auto* button = ViewBuilder::BouncyButton(NamePrefix, parent);
    auto* box = button->gameObject()->AddComponent<RoutineChooseButton>();
    box->_button = button;
    box->_name = ViewBuilder::LabelOf(button);
    box->_image = ViewBuilder::Picture("Icon", button->gameObject());
    return box;
}

void RoutineChooseButton::Set(int id, std::shared_ptr<platform::Picture> icon, float delay, bool animate) {
    Id = id;
    gameObject()->SetName(NamePrefix + std::to_string(id));
    if (auto* label = _name.Get()) platform::LocalizedLabel::Bind(label, "RoutineChoose/Name" + std::to_string(id));
    if (auto* image = _image.Get()) {
        // Tested before the move on the next line, which would leave the pointer null and hide
        // every icon.
        image->gameObject()->SetActive(icon != nullptr);
        image->SetSprite(std::move(icon));
    }
    platform::Transform* box = transform();
    // Ends a tween from an earlier Set, which would otherwise keep changing the scale set below.
    platform::Tween::Kill(box);
    if (!animate) {
        box->SetLocalScale(glm::vec3(1.0f));
        return;
    }
    box->SetLocalScale(glm::vec3(0.0f));
    platform::Tween::Scale(box, 1.0f, ScaleInTime).SetDelay(delay);
}
