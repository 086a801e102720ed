#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <string>


// Tells a new user to confirm the address; its one button leads to Login. Reachable by name only.
class SignupConfirmation : public ScreenBase {
public:
    inline static const std::string LoginName = "LoginButton";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLoginClicked();

private:
    platform::Ref<platform::Button> _loginButton;
};
