/*
 * Records a text's own size on waking, then SetFont applies whatever LayoutFor picks.
 */
#include "shell/screens/FontSizeSettings.h"

#include "platform/runtime/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/screens/ScreenBase.h"

void FontSizeSettings::Awake() {
    _text = GetComponent<platform::Text>();
    _rectTransform = dynamic_cast<platform::RectTransform*>(transform());
    if (_text) _defaultSize = _text->fontSize();
}

void FontSizeSettings::SetFont() {
    if (!_text) return;
    const Layout layout = LayoutFor(ScreenBase::FontSizeState, name(), _text->text());
    _text->SetFontSize(layout.Size);
    // With name "NewCC", increased size 20 and 150 characters, LayoutFor gives size 19 and width
    // -10; the height is kept.
    if (layout.WidthOffset && _rectTransform) {
        const glm::vec2 size = _rectTransform->sizeDelta();
        _rectTransform->SetSizeDelta({*layout.WidthOffset, size.y});
    }
}
