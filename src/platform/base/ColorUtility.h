#pragma once
#include "platform/base/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// HTML colour texts: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex, any case) and the basic colour
// names ("red", "cyan", "white", ...). Anything else is not a colour.
class ColorUtility {
public:
    static std::optional<Color> ParseHtmlString(std::string_view text);
    // The engine's form: false and the colour left unchanged when the text is not a colour.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // "RRGGBB" and "RRGGBBAA" in capitals, without "#".
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

} // namespace platform
