/*
 * Filters and stores entered text, shows it through the text and placeholder labels, and raises
 * the edit events. Typing, deleting and setting text all end in Set, which cuts to the limit and
 * bumps the view revision only when the text really changes. The content type filter applies to
 * typing alone: text set by code is cut but not filtered.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cctype>

namespace platform {

// The field's own four events and its focus flag are not copied, so a clone starts unfocused.
InputField::InputField(const InputField& other)
    : Selectable(other), _text(other._text), _contentType(other._contentType),
      _characterLimit(other._characterLimit), _asteriskChar(other._asteriskChar), _readOnly(other._readOnly),
      _textComponent(other._textComponent), _placeholder(other._placeholder) {}

// before is the text so far, so a minus passes only in first place and a second dot is refused:
// after "-1.5", both '-' and '.' are dropped.
bool InputField::Accepts(char c, const std::string& before) const {
    const auto u = static_cast<unsigned char>(c);
    switch (_contentType) {
    case ContentType::IntegerNumber: return std::isdigit(u) || (c == '-' && before.empty());
    case ContentType::DecimalNumber:
        return std::isdigit(u) || (c == '-' && before.empty()) || (c == '.' && before.find('.') == std::string::npos);
    case ContentType::Pin: return std::isdigit(u);
    case ContentType::Alphanumeric: return std::isalnum(u);
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters, so accented letters pass.
    case ContentType::Name: return std::isalpha(u) || c == ' ' || c == '\'' || c == '-' || u >= 0x80;
    case ContentType::EmailAddress:
        return std::isalnum(u) || std::string("!#$%&'*+-/=?^_`{|}~.@").find(c) != std::string::npos;
    default: return c != '\n' && c != '\r';
    }
}

void InputField::Set(const std::string& text, bool notify) {
    std::string value = text;
    if (_characterLimit > 0 && static_cast<int>(value.size()) > _characterLimit) value.resize(_characterLimit);
    if (value == _text) {
        Refresh();
        return;
    }
    // Stored before the event, so a listener reading text() sees the new value.
    _text = value;
    ViewRevision::Bump(gameObject());
    Refresh();
    if (notify) onValueChanged.Invoke(_text);
}

std::string InputField::displayText() const {
    if (_contentType == ContentType::Password || _contentType == ContentType::Pin)
        // One mark a character: UTF-8 continuation bytes add none.
        return std::string(static_cast<std::size_t>(std::count_if(_text.begin(), _text.end(),
                                                                  [](char c) { return (c & 0xC0) != 0x80; })),
                           _asteriskChar);
    return _text;
}

void InputField::Refresh() {
    if (Text* shown = _textComponent.Get()) shown->SetText(displayText());
    if (Text* hint = _placeholder.Get()) hint->SetEnabled(_text.empty());
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable()) return;
    // Set before the event, so a listener that activates the field again returns at once.
    _focused = true;
    onSelect.Invoke(_text);
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    _focused = false;
    onEndEdit.Invoke(_text);
    onDeselect.Invoke(_text);
}

void InputField::Type(const std::string& characters) {
    if (!IsInteractable() || _readOnly) return;
    ActivateInputField();
    // Read after activation, since an onSelect listener may have changed the text.
    std::string value = _text;
    for (char c : characters) {
        if (_characterLimit > 0 && static_cast<int>(value.size()) >= _characterLimit) break;
        if (Accepts(c, value)) value += c;
    }
    SetText(value);
}

void InputField::Backspace() {
    if (!IsInteractable() || _readOnly || _text.empty()) return;
    SetText(_text.substr(0, _text.size() - 1));
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    _textComponent = map.Map(_textComponent);
    _placeholder = map.Map(_placeholder);
}

} // namespace platform
