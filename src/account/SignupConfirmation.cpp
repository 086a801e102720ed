/*
 * Builds one button in Awake, attaches its tap listener in OnEnable and takes it off in OnDisable,
 * so that enabling the screen again does not stack a second listener on the same button.
 */
#include "account/SignupConfirmation.h"

#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "shell/screens/ViewBuilder.h"

void SignupConfirmation::Awake() {
    ScreenBase::Awake();
    if (!_loginButton) _loginButton = ViewBuilder::BouncyButton(LoginName, gameObject());
}

void SignupConfirmation::OnEnable() {
    ScreenBase::OnEnable();
    // A Ref is captured, not this: a tap that arrives once the screen is gone or inactive does
    // nothing.
    platform::Ref<SignupConfirmation> self(this);
    _loginButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnLoginClicked();
    });
}

void SignupConfirmation::OnDisable() {
    ScreenBase::OnDisable();
    if (_loginButton) _loginButton->onClick.RemoveAllListeners();
}

void SignupConfirmation::OnLoginClicked() { GoToScreen(::ScreenName::Login, ::ScreenName::SignupConfirmation); }
