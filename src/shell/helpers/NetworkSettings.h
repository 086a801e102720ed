#pragma once
#include <string>

// The bounds on what the back end may send, from content/settings/NetworkSettings.json: how deep an
// answer may nest, how long an API answer and a media download may be, and when a transfer counts as
// stalled. A key that is missing or not a positive whole number keeps the platform's default.
class NetworkSettings {
public:
    static constexpr const char* FileName = "NetworkSettings";

    // Reads the file and sets the bounds of the JSON reader and the HTTP transport.
    static void Apply();
};
