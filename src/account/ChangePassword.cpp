/*
 * Checks the old and new password, sends the change and, on success, signs the user out so that
 * the next sign-in uses the new password. The path runs from OnChangeClicked through
 * OnChangePasswordResponse and LocalSignOut to OnLogoutResponse, which opens Login. _signingOut
 * marks the second half of that path and lets TimeoutFallback tell an unanswered change from an
 * unanswered sign-out.
 */
#include "account/ChangePassword.h"

#include "account/LocalSignOut.h"
#include "account/PageViews.h"
#include "account/ValidationStrings.h"
#include "backend/AccountHandler.h"
#include "backend/ChibiRuviData.h"
#include "backend/IAnalyticsEvents.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/screens/ViewParts.h"
#include "shell/model/Languages.h"

namespace {

constexpr float ShineDelay = 1.0f;

} // namespace

void ChangePassword::Construct(platform::DiContainer& container) {
    PasswordForm::Construct(container);
    _chibiRuviData = container.TryResolve<ChibiRuviData>();
}

void ChangePassword::Awake() {
    _placeCoach = false;
    PasswordForm::Awake();
    // _old.Field marks a finished build, so a second Awake does not build the form again.
    if (_old.Field) return;
    _heading = ViewParts::Part<platform::Text>(gameObject(), HeadingName);
    platform::LocalizedLabel::Bind(_heading, "ChangePassword/Heading");
    _form = ViewParts::Child(gameObject(), FormName);
    _old = CheckedField::Build(OldName, _form.Get(), true);
    _new = CheckedField::Build(NewName, _form.Get(), true);
    AddAction(ChangeName, "ChangePassword/Change", [this] { OnChangeClicked(); });
    if (!_backButton) _backButton = PageViews::Button("Back", "Common/Back", gameObject());
}

void ChangePassword::OnEnable() {
    PasswordForm::OnEnable();
    WireEye(_old);
    WireEye(_new);
}

void ChangePassword::OnDisable() {
    PasswordForm::OnDisable();
    for (auto* field : {&_old, &_new})
        if (field->Eye) field->Eye->onClick.RemoveAllListeners();
}

void ChangePassword::Show(const GoToScreenSignal& gotoScreenSignal) {
    PasswordForm::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _old.Field->ActivateInputField();
    SetActionInteractable(true);
    for (auto* field : {&_old, &_new}) {
        field->Clear();
        field->ClearMessage();
    }
    _heading->SetFontSize(Languages::GetLanguageIndex() == 3 ? 31.0f : 33.0f);
    platform::Transform* form = _form->transform();
    form->SetLocalPosition({form->localPosition().x, 190.7f, form->localPosition().z});
    for (auto* field : {&_old, &_new})
        if (field->Eye) field->Eye->transform()->SetLocalPosition({167.6f, 25.0f, 0.0f});
    if (auto* shine = _actionButton->GetComponent<ButtonEffect>()) shine->RestartAnimation(ShineDelay);
    if (_analytics) _analytics->LogEvent("changePassword_screen");
}

// Goes through both fields without stopping at the first error, so each shows its own message: an
// empty old password and a too short new one mark both labels and give false. The old password is
// tested only for being empty; whether it is right shows in the response.
bool ChangePassword::Check() {
    _old.ClearMessage();
    _new.ClearMessage();
    bool passed = true;
    if (_old.Text().empty()) {
        platform::LocalizedLabel::Bind(_old.Label, "ValidationStrings/PasswordEmpty");
        passed = false;
    }
    if (_new.Text().empty()) {
        platform::LocalizedLabel::Bind(_new.Label, "ValidationStrings/PasswordEmpty");
        passed = false;
    } else if (!ValidationStrings::IsLongEnoughPassword(_new.Text())) {
        platform::LocalizedLabel::Bind(_new.Label, "ValidationStrings/PasswordShort");
        passed = false;
    }
    return passed;
}

void ChangePassword::OnChangeClicked() {
    // Check comes first, so its messages appear even without an account handler.
    if (!Check() || !_accountHandler) return;
    SetActionInteractable(false);
    ShowLoading(true);
    platform::Ref<ChangePassword> self(this);
    // The callback is set before the request goes out, so that an early answer finds it. It tests
    // the Ref, as the screen may be gone by then.
    _accountHandler->OnChangePasswordResponse = [self](bool success, const std::string& message, const std::string& error) {
        if (self) self->OnChangePasswordResponse(success, message, error);
    };
    _accountHandler->ChangePassword(_old.Text(), _new.Text());
}

void ChangePassword::OnChangePasswordResponse(bool success, const std::string& message, const std::string& error) {
    if (success && _accountHandler) {
        // Signed in again with the new password: the overlay stays up until the sign-out answers.
        platform::Ref<ChangePassword> self(this);
        _accountHandler->OnLogoutResponse = [self](bool ok, const std::string& text) {
            if (self) self->OnLogoutResponse(ok, text);
        };
        // Set before Run, so that an answer arriving at once can still clear it.
        _signingOut = true;
        ShowLoading(true);
        LocalSignOut::Run(*_accountHandler, _chibiRuviData.get());
        return;
    }
    HideLoading();
    SetActionInteractable(true);
    // Code 1202 gets its own text at the old password; 1204 shows Common/Error012 both as a
    // backend error and at the field; other failures show the message as received.
    if (error == "1202") {
        platform::LocalizedLabel::Bind(_old.Label, "User/Error" + error);
    } else if (error == "1204") {
        ShowBackendError("Common/Error012");
        platform::LocalizedLabel::Bind(_old.Label, "Common/Error012");
    } else {
        ShowBackendError(message);
        _old.Label->SetText(message);
    }
}

// Success flag and text are ignored: an answer that TakeAnswer accepts leads to Login either way.
void ChangePassword::OnLogoutResponse(bool, const std::string&) {
    if (!LocalSignOut::TakeAnswer()) return;
    _signingOut = false;
    HideLoading();
    GoToScreen(::ScreenName::Login);
}

void ChangePassword::OnBackClicked() {
    if (IsActive) GoToScreen(::ScreenName::Settings);
}

void ChangePassword::TimeoutFallback() {
    SetActionInteractable(true);
    // With no sign-out under way the user stays here and can press the button again.
    if (!_signingOut) return;
    // Signed out here already; the answer is not waited for any longer.
    _signingOut = false;
    LocalSignOut::Abandon();
    GoToScreen(::ScreenName::Login);
}
