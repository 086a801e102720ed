#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct PersonName {
    std::string GivenName;
    std::string MiddleName;
    std::string FamilyName;
    // The default person-name style: the parts present, separated by single spaces.
    std::string Formatted() const {
        std::string out;
        for (const std::string* part : {&GivenName, &MiddleName, &FamilyName}) {
            if (part->empty()) continue;
            if (!out.empty()) out += ' ';
            out += *part;
        }
        return out;
    }
};

enum class AppleCredentialKind { None, AppleId, Password };

struct AppleSignInResult {
    bool Succeeded = false;
    std::string ErrorCode; // the authorisation error code, when not Succeeded
    std::string ErrorText;
    AppleCredentialKind Kind = AppleCredentialKind::None;
    std::string UserId;
    std::vector<std::uint8_t> IdentityToken; // UTF-8 bytes of the token
    std::string Email;                       // empty when not shared
    std::optional<PersonName> FullName;
};

// Sign in with Apple. The answer arrives on the main thread.
class IAppleSignIn {
public:
    virtual ~IAppleSignIn() = default;
    virtual bool IsSupported() const = 0;
    virtual void SignIn(bool requestEmail, bool requestFullName, std::function<void(const AppleSignInResult&)> done) = 0;
};

} // namespace platform
