/*
 * Declares the reset form, whose two checks each record a result that together color the action
 * button.
 */
#pragma once
#include "account/PasswordForm.h"

// The new password, typed twice, set with the secure code of the recovery.
class ResetPassword : public PasswordForm {
public:
    inline static const std::string NewName = "NewPassword";
    inline static const std::string ConfirmName = "ConfirmPassword";
    inline static const std::string ContinueName = "Continue";
    inline static const std::string LoginName = "LoginButton";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;
    void TimeoutFallback() override;

    void OnContinueClicked();
    void OnNewEyeButtonClicked() { _new.ToggleMask(); }
    void OnConfirmEyeButtonClicked() { _confirm.ToggleMask(); }
    void OnLoginClicked();
    void NewPasswordCheck();
    void ConfirmPasswordCheck();
    void OnResetPasswordResponse(bool success, const std::string& message, const std::string& error);

    CheckedField _new;
    CheckedField _confirm;
    // These flags describe the last check, not the current text: typing changes them only once
    // editing ends or Continue is pressed.
    bool _newValidation = false;
    bool _confirmValidation = false;

private:
    // Both flags must be true, so a valid new password alone does not give the action button its
    // ready color.
    void UpdateColor() { SetActionColor(_newValidation && _confirmValidation); }
};
