/*
 * Builds a form input with its message label, border and optional eye button, and switches their
 * look when a check fails or the mask changes. Message and border are reset separately, so a full
 * reset takes Clear, ClearMessage and Neutral. The methods test each reference before using it, so
 * an absent part is skipped.
 */
#include "account/CheckedField.h"

#include "account/PageViews.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/screens/LocalizedText.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

// The part names derive from name: "OldPassword" gives "OldPasswordLabel", "OldPasswordBorder" and
// "OldPasswordEye". Without password the eye references stay empty. No tap listener is attached
// here, so the owner has to connect the eye to ToggleMask.
CheckedField CheckedField::Build(const std::string& name, platform::GameObject* parent, bool password) {
    CheckedField made;
    made.Field = PageViews::Field(name, parent);
    made.Label = ViewParts::Part<platform::Text>(parent, name + LabelSuffix);
    made.Border = ViewParts::Part<platform::Image>(parent, name + BorderSuffix);
    if (password) {
        made.Eye = PageViews::Button(name + EyeSuffix, "", parent);
        made.EyeIcon = ViewParts::Part<platform::Image>(made.Eye->gameObject(), "EyeIcon");
        made.SlashIcon = ViewParts::Part<platform::Image>(made.Eye->gameObject(), "SlashIcon");
        // Comes last because it switches both icons, which must exist by then.
        made.SetMasked(true);
    }
    return made;
}

std::string CheckedField::Text() const { return Field ? Field->text() : std::string(); }

void CheckedField::Clear() {
    if (Field) Field->SetTextWithoutNotify("");
}

void CheckedField::Fail(const std::string& key) { FailWithText(platform::Localization::Get(key)); }

void CheckedField::FailWithText(const std::string& text) {
    if (Label) Label->SetText(LocalizedText::KeyOrText(text));
    MarkInvalid();
}

void CheckedField::MarkInvalid() {
    if (Border) Border->SetColor(ColorHelper::RedColor1);
}

void CheckedField::ClearMessage() {
    if (Label) Label->SetText("");
}

void CheckedField::Neutral() {
    if (Border) Border->SetColor(ColorHelper::LightGrayColor1);
}

void CheckedField::SetMasked(bool masked) {
    // Stored even without an input, so Masked and ToggleMask stay consistent.
    _masked = masked;
    if (auto* field = Field.Get()) {
        field->SetContentType(masked ? platform::InputField::ContentType::Password
                                     : platform::InputField::ContentType::EmailAddress);
        field->SetAsteriskChar(MaskCharacter);
    }
    if (SlashIcon) SlashIcon->gameObject()->SetActive(masked);
    if (EyeIcon) EyeIcon->gameObject()->SetActive(!masked);
}
