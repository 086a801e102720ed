#pragma once
#include "platform/runtime/Ref.h"

#include <string>

namespace platform {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
} // namespace platform

// A checked field of the password forms: the input, its message label and its border, and for a
// password its eye button (slash icon while masked, eye icon while plain).
struct CheckedField {
    inline static const std::string LabelSuffix = "Label";
    inline static const std::string BorderSuffix = "Border";
    inline static const std::string EyeSuffix = "Eye";
    static constexpr char MaskCharacter = '*';

    // The field named name under parent with "<name>Label" and "<name>Border"; a password field also
    // gets "<name>Eye".
    static CheckedField Build(const std::string& name, platform::GameObject* parent, bool password);

    std::string Text() const;
    void Clear();
    // A failed check: the translated message and the red border.
    void Fail(const std::string& key);
    // The message shown as sent (a key is translated).
    void FailWithText(const std::string& text);
    void ClearMessage();
    // The red border alone.
    void MarkInvalid();
    // The border back to its resting colour.
    void Neutral();
    void SetMasked(bool masked);
    bool Masked() const { return _masked; }
    void ToggleMask() { SetMasked(!_masked); }

    platform::Ref<platform::InputField> Field;
    platform::Ref<platform::Text> Label;
    platform::Ref<platform::Image> Border;
    platform::Ref<platform::Button> Eye;
    platform::Ref<platform::Image> EyeIcon;
    platform::Ref<platform::Image> SlashIcon;

private:
    bool _masked = false;
};
