#pragma once
#include <string>

// The back end's address and the signed-in session's credentials (one shared instance).
// The token lives here in memory only; its stored copy is kept in the secure store.
class HttpData {
public:
    HttpData() = default;
    // The start-up wiring hands in the configured base address (it ends in "/").
    explicit HttpData(const std::string& apiUrl) { URL = apiUrl; }

    // Every request address is URL followed by a path beginning "api/".
    static inline std::string URL;

    std::string Token;
    std::string FBUserId;
    std::string FBToken;
};
