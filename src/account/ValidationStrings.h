#pragma once
#include <string>
#include <string_view>

// The one check every e-mail field of the app runs, and the password length rule of the forms.
struct ValidationStrings {
    // Matched case-insensitively against the whole field. "\w" is a Unicode letter or digit, or "_".
    inline static const std::string ValidEmailPattern =
        R"(^\s*[\w\-\+_']+(\.[\w\-\+_']+)*\@[A-Za-z0-9]([\w\.-]*[A-Za-z0-9])?\.[A-Za-z][A-Za-z\.]*[A-Za-z]$)";
    static constexpr std::size_t MinimumPasswordLength = 8;

    // The field (UTF-8) matches ValidEmailPattern.
    static bool IsValidEmail(std::string_view text);
    // At least MinimumPasswordLength characters (code points, not bytes).
    static bool IsLongEnoughPassword(std::string_view text);
};
