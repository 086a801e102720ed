#include "account/ValidationStrings.h"

#include "shell/helpers/Utf8.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>
#include <optional>
#include <regex>

namespace {

// The pattern runs on ASCII: a character outside ASCII stands in as "_" when it is a letter or
// digit (so it is a word character but not one of [A-Za-z0-9]), as a blank when it is white space,
// and as a byte no class of the pattern holds otherwise.
constexpr char WordStandIn = '_';
constexpr char OtherStandIn = '\x01';

locale_t UnicodeCType() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

std::optional<std::uint32_t> Decode(std::string_view text, std::size_t at, std::size_t length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 1) return lead < 0x80 ? std::optional<std::uint32_t>(lead) : std::nullopt;
    std::uint32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    return value;
}

char StandIn(std::uint32_t codePoint) {
    const locale_t locale = UnicodeCType();
    if (!locale) return OtherStandIn;
    const auto character = static_cast<wint_t>(codePoint);
    if (iswalnum_l(character, locale)) return WordStandIn;
    if (iswspace_l(character, locale)) return ' ';
    return OtherStandIn;
}

} // namespace

bool ValidationStrings::IsValidEmail(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8::CharLength(text, at);
        const std::optional<std::uint32_t> codePoint = Decode(text, at, length);
        if (!codePoint)
            ascii.push_back(OtherStandIn);
        else if (*codePoint < 0x80)
            ascii.push_back(static_cast<char>(*codePoint));
        else
            ascii.push_back(StandIn(*codePoint));
        at += length;
    }
    static const std::regex pattern(ValidEmailPattern, std::regex::ECMAScript | std::regex::icase);
    return std::regex_match(ascii, pattern);
}

bool ValidationStrings::IsLongEnoughPassword(std::string_view text) {
    return Utf8::CharCount(text) >= MinimumPasswordLength;
}
