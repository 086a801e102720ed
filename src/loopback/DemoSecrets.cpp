/*
 * Hashes and checks passwords, makes random tokens and codes, and digests tokens, all through
 * libsodium. Each public method first calls EnsureSodium, as the library must be initialized
 * before use; no other state is kept.
 */
#include "loopback/DemoSecrets.h"

#include <sodium.h>

#include <stdexcept>

namespace loopback {
namespace {

void EnsureSodium() {
    // A library that is already initialized answers 1, so only a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not start");
}

std::string Hex(const unsigned char* bytes, size_t size) {
    // One character more for the terminator that sodium_bin2hex writes, dropped again below: 32
    // bytes need 65 and return 64.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

} // namespace

std::string DemoSecrets::HashPassword(const std::string& password) {
    EnsureSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return hash;
}

bool DemoSecrets::PasswordMatches(const std::string& hash, const std::string& password) {
    EnsureSodium();
    // STRBYTES counts the terminator, so a full-size text cannot be a hash. The empty result of a
    // failed HashPassword matches no password.
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string DemoSecrets::NewToken() {
    EnsureSodium();
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    return Hex(bytes, sizeof bytes);
}

std::string DemoSecrets::TokenDigest(const std::string& token) {
    EnsureSodium();
    unsigned char digest[crypto_generichash_BYTES];
    // Without a key or salt the same token gives the same digest, so a digest can be looked up by
    // equality.
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return Hex(digest, sizeof digest);
}

std::string DemoSecrets::NewSecureCode() {
    EnsureSodium();
    std::string code = std::to_string(100000 + randombytes_uniform(900000));
    return code;
}

} // namespace loopback
