#pragma once
#include <string>

// What the password screens carry from the forgot-password screen to the reset (one shared instance).
struct ForgotPasswordData {
    std::string Email;
    std::string SecureCode;
};
