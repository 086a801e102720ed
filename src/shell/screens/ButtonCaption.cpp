/*
 * Derives a localisation key and number from a button's name and keeps the label in step with the
 * language. SetKey stores both, subscribes to language changes once and draws; Refresh draws again
 * on each change, until OnDestroy unsubscribes.
 */
#include "shell/screens/ButtonCaption.h"

#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"

std::string ButtonCaption::KeyFor(const std::string& buttonName) {
    // Only trailing digits go: "Load12" gives "Buttons/Load", while a digit inside the name stays.
    std::string name = buttonName;
    while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.pop_back();
    return "Buttons/" + name;
}

std::string ButtonCaption::NumberOf(const std::string& buttonName) {
    // Stops at the same place as KeyFor, so key and number together cover the whole name.
    std::size_t digits = buttonName.size();
    while (digits > 0 && buttonName[digits - 1] >= '0' && buttonName[digits - 1] <= '9') --digits;
    return buttonName.substr(digits);
}

std::string ButtonCaption::CaptionFor(const std::string& buttonName) {
    const std::string key = KeyFor(buttonName);
    return platform::Localization::Has(key) ? platform::Localization::Get(key, NumberOf(buttonName)) : std::string();
}

void ButtonCaption::SetKey(const std::string& key, const std::string& number) {
    // An unknown key leaves the previous key and the label untouched.
    if (!platform::Localization::Has(key)) return;
    _key = key;
    _number = number;
    // Zero means not subscribed. Later calls reuse the listener, which reads the current key when
    // it runs.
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
    // Writes only to an empty label or one still showing the last caption drawn here.
    if (!label || (!label->text().empty() && label->text() != _shown)) return;
    _shown = platform::Localization::Get(_key, _number);
    label->SetText(_shown);
}
