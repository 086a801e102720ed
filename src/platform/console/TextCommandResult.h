#pragma once
#include <string>

namespace platform {

// What a text-display command did: whether it worked, and a line for the person or the log.
struct TextCommandResult {
    bool Ok = false;
    std::string Message;
    // What the command shows (show, help), written to the display as it stands.
    std::string Output;
};

} // namespace platform
