/*
 * Keeps a label's text in step with the current language. SetKey and SetText each replace the
 * other's source, then Follow registers one language listener and Refresh writes the text. Refresh
 * remembers what it wrote in _shown, which the listener compares with the label to notice that
 * other code has taken it over.
 */
#include "platform/ui/LocalizedLabel.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"

namespace platform {

LocalizedLabel* LocalizedLabel::On(Text* label) {
    GameObject* object = label ? label->gameObject() : nullptr;
    if (!object) return nullptr;
    auto* binding = object->GetComponent<LocalizedLabel>();
    return binding ? binding : object->AddComponent<LocalizedLabel>();
}

void LocalizedLabel::SetKey(const std::string& key, std::vector<std::string> args) {
    _key = key;
    _args = std::move(args);
    // Refresh prefers _make over the key, so a leftover one would hide the new key.
    _make = nullptr;
    Follow();
}

void LocalizedLabel::SetText(std::function<std::string()> make) {
    _key.clear();
    _args.clear();
    _make = std::move(make);
    Follow();
}

void LocalizedLabel::Follow() {
    // Rebinding reuses the listener already registered.
    if (!_listener) {
        // The handle tells a destroyed binding from a live one until the listener goes.
        Ref<LocalizedLabel> self(this);
        _listener = Localization::AddLanguageChanged([self] {
            if (!self) return;
            const Text* label = self->gameObject() ? self->gameObject()->GetComponent<Text>() : nullptr;
            // Another text was written on the label since: it no longer shows what this follows.
            if (label && label->text() != self->_shown) self->ClearKey();
            else self->Refresh();
        });
    }
    Refresh();
}

void LocalizedLabel::ClearKey() {
    if (_listener) Localization::RemoveLanguageChanged(_listener);
    // Zero marks the binding as unbound, so a later SetKey or SetText registers again.
    _listener = 0;
}

void LocalizedLabel::Refresh() {
    Text* label = gameObject() ? gameObject()->GetComponent<Text>() : nullptr;
    if (!label) return;
    if (_make) _shown = _make();
    else _shown = _args.empty() ? Localization::Get(_key) : Localization::Format(Localization::Get(_key), _args);
    label->SetText(_shown);
}

} // namespace platform
