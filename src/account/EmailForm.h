#pragma once
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Ref.h"
#include "shell/model/PlatformSettings.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

class AccountHandler;
struct AccountTypeData;
class ChibiRuviHandler;
class IAnalyticsEvents;
class NotificationHandler;
class ProfileHandler;

// What the e-mail sign-in and sign-up forms share: an e-mail and a password field, each with a
// validation label and a border, the eye button, and the action button whose colour tells whether
// both fields are valid (it stays tappable either way).
class EmailForm : public ScreenBase {
public:
    inline static const std::string EmailName = "Email";
    inline static const std::string PasswordName = "Password";
    inline static const std::string EmailLabelName = "EmailLabel";
    inline static const std::string PasswordLabelName = "PasswordLabel";
    inline static const std::string EmailBorderName = "EmailBorder";
    inline static const std::string PasswordBorderName = "PasswordBorder";
    inline static const std::string EyeName = "Eye";
    inline static const std::string CoachName = "Coach";
    static constexpr char CharDot = '*';

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void TimeoutFallback() override;

    void OnEyeButtonClicked();
    // Marks the e-mail field valid or not.
    void EmailCheck();
    virtual void PasswordCheck() = 0;

    void SetPlatformSettings(const PlatformSettings& settings) { _platformSettings = settings; }

    bool _emailValidation = false;
    bool _passwordValidation = false;
    bool PasswordMasked() const { return _masked; }

    platform::InputField* EmailField() const { return _emailField.Get(); }
    platform::InputField* PasswordField() const { return _passwordField.Get(); }
    platform::Text* EmailLabel() const { return _emailLabel.Get(); }
    platform::Text* PasswordLabel() const { return _passwordLabel.Get(); }
    platform::Image* EmailBorder() const { return _emailBorder.Get(); }
    platform::Image* PasswordBorder() const { return _passwordBorder.Get(); }
    platform::Image* ActionBackground() const { return _actionBackground.Get(); }

protected:
    // The action button's name; built with the form.
    virtual std::string ActionName() const = 0;
    virtual void OnActionClicked() = 0;
    // Both fields back to neutral and empty labels, both flags false, the buttons usable.
    void ResetFields();
    void MarkEmailInvalid(const std::string& key);
    void MarkPasswordInvalid(const std::string& key);
    // Password of at least the minimum length, else marked.
    void CheckPasswordLength();
    void UpdateButtonColor();
    void SetButtonsInteractable(bool interactable);
    platform::Button* AddButton(const std::string& name, void (*operation)(EmailForm&));
    std::string Email() const;
    std::string Password() const;
    void ShowBackendError(const std::string& message);

    std::shared_ptr<AccountHandler> _accountHandler;
    std::shared_ptr<AccountTypeData> _accountTypeData;
    std::shared_ptr<ChibiRuviHandler> _chibiRuviHandler;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<ProfileHandler> _profileHandler;
    PlatformSettings _platformSettings;

    platform::Ref<platform::InputField> _emailField;
    platform::Ref<platform::InputField> _passwordField;
    platform::Ref<platform::Text> _emailLabel;
    platform::Ref<platform::Text> _passwordLabel;
    platform::Ref<platform::Image> _emailBorder;
    platform::Ref<platform::Image> _passwordBorder;
    platform::Ref<platform::Button> _eyeButton;
    platform::Ref<platform::Image> _eyeIcon;
    platform::Ref<platform::Image> _slashIcon;
    platform::Ref<platform::Button> _actionButton;
    platform::Ref<platform::Image> _actionBackground;
    platform::Ref<platform::Image> _coach;

private:
    platform::InputField* AddField(const std::string& name);
    bool _masked = true;
    int _eyeListener = 0;
};
