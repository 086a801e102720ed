/*
 * Builds and validates an e-mail and password form whose action is supplied by a derived class.
 * Awake creates the views and their lasting listeners, while OnEnable masks the password again and
 * attaches the eye button. When an edit ends, the matching check sets its validation flag, label
 * and border, and the two flags together decide the action button's colour. That colour is only a
 * hint: the tap still reaches OnActionClicked, so the derived class has to look at the flags
 * itself.
 */
#include "account/EmailForm.h"

#include "account/ValidationStrings.h"
#include "backend/AccountHandler.h"
#include "backend/AccountTypeData.h"
#include "backend/ChibiRuviHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/ProfileHandler.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Transform.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/model/Strings.h"
#include "shell/services/NotificationHandler.h"
#include "shell/helpers/TabletDetectorHelper.h"
#include "shell/screens/ViewBuilder.h"

// Each service is optional here and may stay null, so derived forms have to test before use. The
// settings are copied by value, and the defaults remain when none are registered.
void EmailForm::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _accountHandler = container.TryResolve<AccountHandler>();
    _accountTypeData = container.TryResolve<AccountTypeData>();
    _chibiRuviHandler = container.TryResolve<ChibiRuviHandler>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _profileHandler = container.TryResolve<ProfileHandler>();
    if (auto settings = container.TryResolve<PlatformSettings>()) _platformSettings = *settings;
}

platform::InputField* EmailForm::AddField(const std::string& name) {
    auto* object = ViewBuilder::View(name, gameObject());
    auto* field = object->AddComponent<platform::InputField>();
    field->SetTextComponent(ViewBuilder::Label("Text", object));
    return field;
}

// The operation is a plain function pointer, so a lambda passed in cannot capture; it gets the
// form as its argument instead. Taps are ignored while the form is not active.
platform::Button* EmailForm::AddButton(const std::string& name, void (*operation)(EmailForm&)) {
    auto* button = ViewBuilder::BouncyButton(name, gameObject());
    platform::Ref<EmailForm> self(this);
    button->onClick.AddListener([self, operation] {
        if (self && self->IsActive) operation(*self.Get());
    });
    return button;
}

void EmailForm::Awake() {
    ScreenBase::Awake();
    // The views are built once. A second pass would duplicate them and their listeners.
    if (_emailField) return;
    _coach = ViewBuilder::Picture(CoachName, gameObject());
    _emailField = AddField(EmailName);
    _emailLabel = ViewBuilder::Label(EmailLabelName, gameObject());
    _emailBorder = ViewBuilder::Picture(EmailBorderName, gameObject());
    _passwordField = AddField(PasswordName);
    _passwordLabel = ViewBuilder::Label(PasswordLabelName, gameObject());
    _passwordBorder = ViewBuilder::Picture(PasswordBorderName, gameObject());
    _eyeButton = ViewBuilder::BouncyButton(EyeName, gameObject());
    _eyeIcon = ViewBuilder::Picture("EyeIcon", _eyeButton->gameObject());
    _slashIcon = ViewBuilder::Picture("SlashIcon", _eyeButton->gameObject());
    _actionButton = AddButton(ActionName(), [](EmailForm& form) {
        platform::Ref<EmailForm> self(&form);
        // The active state is tested again after the bounce, because the form may have been left
        // since the tap.
        ViewBuilder::Bounce(form._actionButton.Get(), [self] {
            if (self && self->IsActive) self->OnActionClicked();
        });
    });
    _actionBackground = _actionButton->gameObject()->GetComponent<platform::Image>();
    platform::Ref<EmailForm> self(this);
    // Attached once and not removed in OnDisable, so IsActive is what keeps an edit ending on an
    // inactive form from running a check.
    _emailField->onEndEdit.AddListener([self](const std::string&) {
        if (self && self->IsActive) self->EmailCheck();
    });
    _passwordField->onEndEdit.AddListener([self](const std::string&) {
        if (self && self->IsActive) self->PasswordCheck();
    });
}

void EmailForm::Start() {
    ScreenBase::Start();
    // On a tablet the coach picture is drawn a quarter larger and placed at a fixed local
    // position; elsewhere it keeps the layout it was built with.
    if (TabletDetectorHelper::IsTabet() && _coach) {
        auto* transform = _coach->gameObject()->transform();
        transform->SetLocalScale(glm::vec3(1.25f));
        transform->SetLocalPosition(glm::vec3(0.0f, 523.1f, 0.0f));
    }
}

void EmailForm::OnEnable() {
    ScreenBase::OnEnable();
    // A password revealed on an earlier visit is hidden again each time the form is enabled. The
    // icons set below must agree with this flag.
    _masked = true;
    _passwordField->SetContentType(platform::InputField::ContentType::Password);
    _passwordField->SetAsteriskChar(CharDot);
    platform::Ref<EmailForm> self(this);
    _eyeListener = _eyeButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnEyeButtonClicked();
    });
    _slashIcon->gameObject()->SetActive(true);
    _eyeIcon->gameObject()->SetActive(false);
}

void EmailForm::OnDisable() {
    ScreenBase::OnDisable();
    // Pairs with the listener added in OnEnable. Without it each return to the form would add
    // another, and with two of them one tap would toggle the mask twice and seem to do nothing.
    if (_eyeButton) _eyeButton->onClick.RemoveAllListeners();
}

void EmailForm::OnEyeButtonClicked() {
    _masked = !_masked;
    _passwordField->SetContentType(_masked ? platform::InputField::ContentType::Password
                                           : platform::InputField::ContentType::Standard);
    _passwordField->SetAsteriskChar(CharDot);
    _slashIcon->gameObject()->SetActive(_masked);
    _eyeIcon->gameObject()->SetActive(!_masked);
}

void EmailForm::TimeoutFallback() { SetButtonsInteractable(true); }

// The e-mail text is kept and only the password is emptied, without notifying listeners. The
// button's colour is left to UpdateButtonColor.
void EmailForm::ResetFields() {
    _emailLabel->SetText("");
    _passwordLabel->SetText("");
    _passwordField->SetTextWithoutNotify("");
    _emailBorder->SetColor(ColorHelper::LightGrayColor1);
    _passwordBorder->SetColor(ColorHelper::LightGrayColor1);
    _emailValidation = false;
    _passwordValidation = false;
    SetButtonsInteractable(true);
}

void EmailForm::SetButtonsInteractable(bool interactable) {
    _actionButton->SetInteractable(interactable);
    _eyeButton->SetInteractable(interactable);
}

std::string EmailForm::Email() const { return _emailField->text(); }
std::string EmailForm::Password() const { return _passwordField->text(); }

void EmailForm::MarkEmailInvalid(const std::string& key) {
    platform::LocalizedLabel::Bind(_emailLabel, key);
    _emailBorder->SetColor(ColorHelper::RedColor1);
    _emailValidation = false;
}

void EmailForm::MarkPasswordInvalid(const std::string& key) {
    platform::LocalizedLabel::Bind(_passwordLabel, key);
    _passwordBorder->SetColor(ColorHelper::RedColor1);
    _passwordValidation = false;
}

// The flag starts as valid and MarkEmailInvalid turns it back. An empty e-mail thus ends with the
// flag false, the message shown and the border red. The colour comes last because it reads the
// flag just settled.
void EmailForm::EmailCheck() {
    _emailValidation = true;
    _emailLabel->SetText("");
    if (Email().empty() || !ValidationStrings::IsValidEmail(Email()))
        MarkEmailInvalid(Strings::ValidationStrings_EnterValidEmail);
    UpdateButtonColor();
}

// Leaves the button's colour alone, so a changed flag shows there only once UpdateButtonColor
// runs.
void EmailForm::CheckPasswordLength() {
    _passwordValidation = true;
    _passwordLabel->SetText("");
    if (!ValidationStrings::IsLongEnoughPassword(Password()))
        MarkPasswordInvalid(Strings::ValidationStrings_Minimum8Characters1);
}

// Red means ready on the button, though it means invalid on a border. A valid e-mail with an
// invalid password still gives the gray.
void EmailForm::UpdateButtonColor() {
    _actionBackground->SetColor(_emailValidation && _passwordValidation ? ColorHelper::RedColor1
                                                                        : ColorHelper::LightGrayColorButton);
}

void EmailForm::ShowBackendError(const std::string& message) {
    ShowError(message, ErrorTypes::BackendValidation, false);
}
