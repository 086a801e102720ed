#pragma once
#include <string>

namespace loopback {

// What the demo back end keeps instead of passwords and tokens (libsodium).
class DemoSecrets {
public:
    // A salted Argon2id hash in its self-describing text form; empty when hashing failed.
    static std::string HashPassword(const std::string& password);
    static bool PasswordMatches(const std::string& hash, const std::string& password);
    // 32 random bytes as hex: the bearer token handed out.
    static std::string NewToken();
    // The token's digest as hex, which is all the state file keeps of it.
    static std::string TokenDigest(const std::string& token);
    // A six-digit code for the password reset.
    static std::string NewSecureCode();
};

} // namespace loopback
