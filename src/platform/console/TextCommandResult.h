#pragma once
#include <string>

namespace platform {

// What a text-display command did: whether it worked, and a line for the person or the log.
struct TextCommandResult {
    bool Ok = false;
    std::string Message;
};

} // namespace platform
