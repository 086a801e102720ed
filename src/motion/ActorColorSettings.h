#pragma once
#include "platform/base/Color32.h"

#include <optional>
#include <string>
#include <vector>

// A list of 8-bit colours shipped as a settings resource: {"colors": ["#RRGGBB" or "#RRGGBBAA", ...]}.
struct ActorColorSettings {
    std::vector<platform::Color32> colors;

    // Nothing (logged) when the resource is missing or unreadable; colours that don't parse are skipped.
    static std::optional<ActorColorSettings> Load(const std::string& name);
};
