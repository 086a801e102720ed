#pragma once
#include <string>

namespace platform {

// Random (version 4) identifiers.
class Guid {
public:
    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx": 36 characters, lower-case hexadecimal.
    static std::string NewText();
};

} // namespace platform
