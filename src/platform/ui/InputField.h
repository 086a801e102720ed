#pragma once
#include "platform/runtime/ViewRevision.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace platform {

// A text entry: typed text is filtered by the content type and cut at the character limit;
// passwords and PINs show masking characters.
class InputField : public Selectable {
public:
    enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSelect;   // focus gained
    UiEvent<const std::string&> onDeselect; // focus lost

    InputField() = default;
    InputField(const InputField& other);

    const std::string& text() const { return _text; }
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    // What the field shows: the text, masked for passwords and PINs.
    std::string displayText() const;

    ContentType contentType() const { return _contentType; }
    void SetContentType(ContentType type) { ViewRevision::Set(_contentType, type, gameObject()); Refresh(); }
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; Set(_text, false); }
    char asteriskChar() const { return _asteriskChar; }
    void SetAsteriskChar(char masking) { ViewRevision::Set(_asteriskChar, masking, gameObject()); Refresh(); }
    bool readOnly() const { return _readOnly; }
    void SetReadOnly(bool readOnly) { _readOnly = readOnly; }

    Text* textComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text) { _textComponent = text; Refresh(); }
    Text* placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Text* placeholder) { _placeholder = placeholder; Refresh(); }

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    // Ends the edit: onEndEdit with the text, then onDeselect.
    void DeactivateInputField();
    // Keys typed while focused (a field that cannot take input ignores them).
    void Type(const std::string& characters);
    void Backspace();

    unsigned HandledPointerEvents() const override { return PointerClick; }
    void OnPointerClick(PointerEventData&) override { ActivateInputField(); }
    void OnDisable() override;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<InputField>(*this); }
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(const std::string& text, bool notify);
    bool Accepts(char c, const std::string& before) const;
    void Refresh();

    std::string _text;
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0; // 0: no limit
    char _asteriskChar = '*';
    bool _readOnly = false;
    bool _focused = false;
    Ref<Text> _textComponent;
    Ref<Text> _placeholder;
};

} // namespace platform
