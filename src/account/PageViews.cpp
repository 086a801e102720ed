/*
 * Finds or builds named controls under a parent and connects taps to operations that run only
 * while their screen is active. The builders return an existing control as it is, so they can be
 * called again for the same parent without making duplicates. The tap helpers do not look for
 * earlier listeners.
 */
#include "account/PageViews.h"

#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/screens/ScreenBase.h"
#include "shell/screens/ViewBuilder.h"

namespace {

template <class T>
T* Existing(const std::string& name, platform::GameObject* parent) {
    // Null also when the child exists but lacks the component; the caller then builds a new object
    // with the same name.
    auto* object = parent->FindChild(name);
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace

platform::Button* PageViews::Button(const std::string& name, const std::string& key, platform::GameObject* parent) {
    // An existing button keeps its label: a different key passed now is ignored.
    if (auto* existing = Existing<platform::Button>(name, parent)) return existing;
    auto* button = ViewBuilder::BouncyButton(name, parent);
    // With an empty key the label is left unbound.
    if (!key.empty()) platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(button), key);
    return button;
}

platform::Toggle* PageViews::Toggle(const std::string& name, const std::string& key, platform::GameObject* parent) {
    if (auto* existing = Existing<platform::Toggle>(name, parent)) return existing;
    auto* toggle = ViewBuilder::View(name, parent)->AddComponent<platform::Toggle>();
    platform::LocalizedLabel::Bind(ViewBuilder::Label("Label", toggle->gameObject()), key);
    return toggle;
}

platform::InputField* PageViews::Field(const std::string& name, platform::GameObject* parent) {
    if (auto* existing = Existing<platform::InputField>(name, parent)) return existing;
    auto* object = ViewBuilder::View(name, parent);
    auto* field = object->AddComponent<platform::InputField>();
    field->SetTextComponent(ViewBuilder::Label("Text", object));
    return field;
}

// Each call adds one more listener, so connecting the same button twice runs the operation twice
// per tap.
void PageViews::OnBouncedTap(ScreenBase& screen, platform::Button* button, std::function<void()> operation) {
    if (!button) return;
    platform::Ref<ScreenBase> self(&screen);
    platform::Ref<platform::Button> pressed(button);
    button->onClick.AddListener([self, pressed, operation] {
        if (!self || !self->IsActive) return;
        ViewBuilder::Bounce(pressed.Get(), [self, operation] {
            // Checked a second time because the screen can be left or destroyed while the bounce
            // plays.
            if (self && self->IsActive && operation) operation();
        });
    });
}

void PageViews::OnTap(ScreenBase& screen, platform::Button* button, std::function<void()> operation) {
    if (!button) return;
    // The Ref lets the listener notice that the screen is gone, which a captured reference could
    // not.
    platform::Ref<ScreenBase> self(&screen);
    button->onClick.AddListener([self, operation] {
        if (self && self->IsActive && operation) operation();
    });
}
