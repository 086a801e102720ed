#pragma once
#include "platform/locale/Localization.h"

#include <string>

// Texts handed to popups are either localisation keys ("Group/Key") or ready texts (a back-end
// message); a key always holds a slash.
struct LocalizedText {
    static std::string KeyOrText(const std::string& text) {
        return text.find('/') != std::string::npos ? platform::Localization::Get(text) : text;
    }
};
