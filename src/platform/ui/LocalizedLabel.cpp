#include "platform/ui/LocalizedLabel.h"

#include "platform/runtime/GameObject.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"

namespace platform {

void LocalizedLabel::SetKey(const std::string& key) {
    _key = key;
    if (!_listener) {
        // The handle tells a destroyed binding from a live one until the listener goes.
        Ref<LocalizedLabel> self(this);
        _listener = Localization::AddLanguageChanged([self] {
            if (self) self->Refresh();
        });
    }
    Refresh();
}

void LocalizedLabel::ClearKey() {
    if (_listener) Localization::RemoveLanguageChanged(_listener);
    _listener = 0;
}

void LocalizedLabel::Refresh() {
    if (Text* label = gameObject() ? gameObject()->GetComponent<Text>() : nullptr) label->SetText(Localization::Get(_key));
}

} // namespace platform
