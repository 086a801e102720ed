/*
 * Builds named child views out of GameObjects and components; View makes the object and the other
 * builders add to it. A button made by BouncyButton carries its label as a child and its bounce as
 * a component, and LabelOf and Bounce look these up again, so no handle to either is kept.
 */
#include "shell/screens/ViewBuilder.h"

#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/UIView.h"
#include "shell/effects/BounceButton.h"
#include "shell/screens/ButtonCaption.h"

platform::GameObject* ViewBuilder::View(const std::string& name, platform::GameObject* parent) {
    return platform::GameObject::CreateUI(name, parent);
}

platform::Text* ViewBuilder::Label(const std::string& name, platform::GameObject* parent) {
    return View(name, parent)->AddComponent<platform::Text>();
}

platform::Image* ViewBuilder::Picture(const std::string& name, platform::GameObject* parent) {
    return View(name, parent)->AddComponent<platform::Image>();
}

platform::Text* ViewBuilder::Title(const std::string& key, platform::GameObject* parent) {
    auto* title = Label("Title", parent);
    // A heading made after its siblings still comes first.
    title->gameObject()->SetAsFirstSibling();
    platform::LocalizedLabel::Bind(title, key);
    return title;
}

platform::GameObject* ViewBuilder::PageMark(const std::string& name, platform::GameObject* parent, bool current) {
    auto* mark = Picture(name, parent);
    mark->SetSpriteName(current ? "current_page" : "other_page");
    return mark->gameObject();
}

platform::UIView* ViewBuilder::Container(const std::string& name, platform::GameObject* parent) {
    return View(name, parent)->AddComponent<platform::UIView>();
}

platform::Button* ViewBuilder::BouncyButton(const std::string& name, platform::GameObject* parent) {
    auto* object = View(name, parent);
    auto* face = object->AddComponent<platform::Image>();
    auto* button = object->AddComponent<platform::Button>();
    button->SetTargetGraphic(face);
    object->AddComponent<BounceButton>();
    // LabelOf finds this child by the name "Label", so the two strings must match. The caption is
    // derived from the button's own name, so renaming a button can change its text.
    Label("Label", object)->gameObject()->AddComponent<ButtonCaption>()->SetKey(ButtonCaption::KeyFor(name), ButtonCaption::NumberOf(name));
    return button;
}

platform::Text* ViewBuilder::LabelOf(platform::Button* button) {
    auto* label = button ? button->gameObject()->FindChild("Label") : nullptr;
    return label ? label->GetComponent<platform::Text>() : nullptr;
}

void ViewBuilder::Bounce(platform::Button* button, std::function<void()> then) {
    // A null button or one without a bounce runs then directly, so the action is not lost.
    if (auto* bounce = button ? button->GetComponent<BounceButton>() : nullptr)
        bounce->BounceButtonAnimation(std::move(then));
    else if (then)
        then();
}
