#pragma once
#include "shell/model/ScreenList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Every screen and popup. A screen's scene object bears its value's name, and the back end's
// coach-guide data names target screens the same way. The values come from ScreenList.h.
#define SCREEN_NAME_VALUE(name, number, presence) name = number,
enum class ScreenName : std::int32_t { SCREEN_NAME_LIST(SCREEN_NAME_VALUE) };
#undef SCREEN_NAME_VALUE

// The value names, as scene objects and the back end spell them.
class ScreenNames {
public:
    static const std::string& Name(ScreenName screen);
    // Exact, case-sensitive match; nothing for a name that is no value.
    static std::optional<ScreenName> Parse(const std::string& name);
    // Every value in declaration order.
    static const std::vector<ScreenName>& All();
    // The values that have a scene object: all but those that name no screen.
    static const std::vector<ScreenName>& WithScreen();
    static bool HasScreen(ScreenName screen);
};
