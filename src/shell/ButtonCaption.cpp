/*
 * Turns a button's name into a table key and keeps its label in step with the language. SetKey
 * registers one language listener per object, and both it and the listener draw through Refresh.
 */
#include "shell/ButtonCaption.h"

#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"

// Only trailing digits go: Load12 gives Buttons/Load, while Top10List keeps its number.
std::string ButtonCaption::KeyFor(const std::string& buttonName) {
    std::string name = buttonName;
    while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.pop_back();
    return "Buttons/" + name;
}

void ButtonCaption::SetKey(const std::string& key) {
    if (!platform::Localization::Has(key)) return;
    _key = key;
    // Zero means not registered, so a second key reuses the first listener.
    if (!_listener) {
        platform::Ref<ButtonCaption> self(this);
        _listener = platform::Localization::AddLanguageChanged([self] {
            if (self) self->Refresh();
        });
    }
    Refresh();
}

void ButtonCaption::OnDestroy() {
    if (_listener) platform::Localization::RemoveLanguageChanged(_listener);
    _listener = 0;
}

void ButtonCaption::Refresh() {
    auto* label = gameObject() ? gameObject()->GetComponent<platform::Text>() : nullptr;
    // Writes only over an empty label or its own last text.
    if (!label || (!label->text().empty() && label->text() != _shown)) return;
    _shown = platform::Localization::Get(_key);
    label->SetText(_shown);
}
