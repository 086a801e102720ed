#include "platform/base/ColorUtility.h"

#include "platform/base/Color32.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

namespace platform {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> FromName(std::string_view text) {
    static const std::array<std::pair<const char*, Color32>, 23> names{{
        {"red", {255, 0, 0}},       {"cyan", {0, 255, 255}},     {"blue", {0, 0, 255}},
        {"darkblue", {0, 0, 160}},  {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},
        {"yellow", {255, 255, 0}},  {"lime", {0, 255, 0}},       {"fuchsia", {255, 0, 255}},
        {"white", {255, 255, 255}}, {"silver", {192, 192, 192}}, {"grey", {128, 128, 128}},
        {"gray", {128, 128, 128}},  {"black", {0, 0, 0}},        {"orange", {255, 165, 0}},
        {"brown", {165, 42, 42}},   {"maroon", {128, 0, 0}},     {"green", {0, 128, 0}},
        {"olive", {128, 128, 0}},   {"navy", {0, 0, 128}},       {"teal", {0, 128, 128}},
        {"aqua", {0, 255, 255}},    {"magenta", {255, 0, 255}},
    }};
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, bytes] : names)
        if (lower == name) return Color(bytes);
    return std::nullopt;
}

} // namespace

std::optional<Color> ColorUtility::ParseHtmlString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() != '#') return FromName(text);
    const std::string_view hex = text.substr(1);
    std::array<int, 8> digits{};
    for (size_t i = 0; i < hex.size(); ++i) {
        if (i >= digits.size()) return std::nullopt;
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    Color32 bytes;
    switch (hex.size()) {
    case 3:
    case 4: {
        auto one = [&](size_t i) { return static_cast<std::uint8_t>(digits[i] * 17); };
        bytes = Color32(one(0), one(1), one(2), hex.size() == 4 ? one(3) : 255);
        break;
    }
    case 6:
    case 8: {
        auto two = [&](size_t i) { return static_cast<std::uint8_t>(digits[i] * 16 + digits[i + 1]); };
        bytes = Color32(two(0), two(2), two(4), hex.size() == 8 ? two(6) : 255);
        break;
    }
    default:
        return std::nullopt;
    }
    return Color(bytes);
}

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    auto parsed = ParseHtmlString(text);
    if (!parsed) return false;
    color = *parsed;
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    const Color32 bytes(color);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", bytes.r, bytes.g, bytes.b);
    return buffer;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    const Color32 bytes(color);
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", bytes.r, bytes.g, bytes.b, bytes.a);
    return buffer;
}

} // namespace platform
