/*
 * Reduces markup to plain text in one pass from left to right. At a "<" Plain asks TagAt and at a
 * "&" it asks EntityAt; each reports how many bytes to skip, and when neither recognises anything
 * the character is copied and the scan moves on by one. Decoded characters are not scanned again,
 * so an escaped tag comes out as visible text and is not removed. HasMarkup shares TagAt, so both
 * agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace platform {
namespace {

// The tags the text component draws as styles, by name as written after "<" or "</".
constexpr auto StyleTags = std::to_array<std::string_view>({
    "align", "alpha", "b", "color", "cspace", "font", "font-weight", "gradient", "i", "indent", "line-height",
    "line-indent", "link", "lowercase", "margin", "mark", "mspace", "nobr", "pos", "rotate", "s", "size",
    "smallcaps", "style", "sub", "sup", "u", "uppercase", "voffset", "width"});

// Lowers only ASCII letters, independent of the locale, to match the lower-case table. The whole
// name has to match: "B" is a style, "bold" is not.
bool IsStyleTag(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return std::find(StyleTags.begin(), StyleTags.end(), key) != StyleTags.end();
}

// None means that the "<" is ordinary text. The length may already be set by then, so it counts
// only with the other two kinds.
enum class TagKind { None, Style, LineBreak };

// The tag that starts at text[at] (a "<") and its length.
TagKind TagAt(std::string_view text, std::size_t at, std::size_t& length) {
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return TagKind::None;
    std::string_view inside = text.substr(at + 1, close - at - 1);
    // Another "<" before the ">" means this one is a bare sign, as in "a < b" ahead of a real tag;
    // the later one gets its own turn.
    if (inside.find('<') != std::string_view::npos) return TagKind::None;
    length = close - at + 1;
    const bool closing = !inside.empty() && inside.front() == '/';
    if (closing) inside.remove_prefix(1);
    // The name ends at "=" or a space: "size=16" gives "size", and "br /" gives "br".
    const std::size_t nameEnd = inside.find_first_of("= ");
    const std::string_view name = inside.substr(0, nameEnd);
    if (!closing && (name == "br" || name == "BR" || name == "br/" || name == "BR/")) return TagKind::LineBreak;
    if (name.empty() || !IsStyleTag(name)) return TagKind::None;
    // A closing tag carries no value; an opening one with a value writes it after "=".
    if (closing && nameEnd != std::string_view::npos) return TagKind::None;
    return TagKind::Style;
}

// Writes one to four bytes by the size of the code: 0xE9 becomes C3 A9. It does no checking, so
// the caller must have ruled out surrogates and codes above 0x10FFFF.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The entity that starts at text[at] (a "&") appended to out; its length, 0 for none.
std::size_t EntityAt(std::string_view text, std::size_t at, std::string& out) {
    const std::size_t semicolon = text.find(';', at + 1);
    // Keeps a plain "&" from pairing with a distant semicolon. The longest code needed,
    // "#x10FFFF", puts the semicolon 9 characters on and still fits.
    if (semicolon == std::string_view::npos || semicolon - at > 10) return 0;
    const std::string_view name = text.substr(at + 1, semicolon - at - 1);
    const std::size_t length = semicolon - at + 1;
    // A non-breaking space keeps words apart: on a terminal it is a blank.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> Named{
        {{"nbsp", " "}, {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}}};
    for (const auto& [entity, shown] : Named)
        if (name == entity) {
            out += shown;
            return length;
        }
    // The length check also keeps name[1] in bounds.
    if (name.size() < 2 || name.front() != '#') return 0;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    // from_chars stops at the first wrong character, so a number such as "12a" is caught by
    // comparing the end. Nothing has been appended yet, so a rejected entity leaves out untouched
    // and Plain copies it as written.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || code == 0 || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    AppendUtf8(out, code == 0xA0 ? ' ' : code);
    return length;
}

} // namespace

std::string RichText::Plain(std::string_view markup) {
    std::string out;
    // No tag or entity yields more bytes than it takes up, so this one reservation is enough.
    out.reserve(markup.size());
    for (std::size_t i = 0; i < markup.size();) {
        const char c = markup[i];
        if (c == '<') {
            std::size_t length = 0;
            const TagKind kind = TagAt(markup, i, length);
            if (kind == TagKind::Style) {
                i += length;
                continue;
            }
            if (kind == TagKind::LineBreak) {
                out += '\n';
                i += length;
                continue;
            }
        } else if (c == '&') {
            if (const std::size_t length = EntityAt(markup, i, out)) {
                i += length;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

// A line break tag counts as well, but entities alone do not.
bool RichText::HasMarkup(std::string_view text) {
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        std::size_t length = 0;
        if (TagAt(text, at, length) != TagKind::None) return true;
    }
    return false;
}

} // namespace platform
