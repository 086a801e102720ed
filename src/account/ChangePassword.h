#pragma once
#include "account/PasswordForm.h"

namespace platform {
class GameObject;
class Text;
} // namespace platform
struct ChibiRuviData;

// A signed-in user's new password; a change signs the user out, to sign in again with it.
class ChangePassword : public PasswordForm {
public:
    inline static const std::string HeadingName = "Heading";
    inline static const std::string FormName = "Form";
    inline static const std::string OldName = "OldPassword";
    inline static const std::string NewName = "NewPassword";
    inline static const std::string ChangeName = "Change";

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;
    void TimeoutFallback() override;

    void OnChangeClicked();
    bool Check();
    void OnChangePasswordResponse(bool success, const std::string& message, const std::string& error);
    void OnLogoutResponse(bool success, const std::string& message);

    CheckedField _old;
    CheckedField _new;
    platform::Ref<platform::Text> _heading;
    platform::Ref<platform::GameObject> _form;

private:
    std::shared_ptr<ChibiRuviData> _chibiRuviData;
    // The sign-out after the change waits for its answer.
    bool _signingOut = false;
};
