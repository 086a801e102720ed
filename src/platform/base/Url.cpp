/*
 * Escapes and unescapes request addresses one byte at a time, so a non-ASCII character becomes one
 * escape per UTF-8 byte. A query encodes its parts as they are added and only joins them at the
 * end.
 */
#include "platform/base/Url.h"

#include <cctype>
#include <cstring>

namespace platform {
namespace {

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool IsPathCharacter(unsigned char c) {
    // strchr also finds the terminating zero of its list, so a zero byte is ruled out first and
    // gets escaped.
    return IsUnreserved(c) || (c != 0 && std::strchr("/!$&'()*+,;=:@", c) != nullptr);
}

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

void AppendEscaped(std::string& out, unsigned char c) {
    static const char digits[] = "0123456789ABCDEF";
    out += '%';
    out += digits[c >> 4];
    out += digits[c & 0xF];
}

} // namespace

std::string Url::Encode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) out += ch;
        else AppendEscaped(out, c);
    }
    return out;
}

std::string Url::EncodePath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        auto c = static_cast<unsigned char>(path[i]);
        // An escape already present is copied whole, so "a%20b" stays as it is, while the lone
        // percent sign in "50%" becomes "%25".
        if (c == '%' && i + 2 < path.size() && IsHex(path[i + 1]) && IsHex(path[i + 2])) {
            out += path.substr(i, 3);
            i += 2;
        } else if (IsPathCharacter(c)) {
            out += path[i];
        } else {
            AppendEscaped(out, c);
        }
    }
    return out;
}

std::string Url::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && IsHex(text[i + 1]) && IsHex(text[i + 2])) {
            // Two hex digits were checked above, so stoi cannot throw here.
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Url::WithoutQuery(const std::string& url) {
    auto cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut);
}

Url::Query& Url::Query::Add(std::string_view name, std::string_view value) {
    // Encoded on the way in: a "&" or "=" inside a value can no longer split the pair.
    _parts.emplace_back(Encode(name), Encode(value));
    return *this;
}

Url::Query& Url::Query::Add(std::string_view name, long long value) {
    return Add(name, std::to_string(value));
}

std::string Url::Query::ToString() const {
    std::string out;
    for (const auto& [name, value] : _parts) {
        // The text is empty only before the first pair: a=1 and b=2 give "?a=1&b=2".
        out += out.empty() ? '?' : '&';
        out += name;
        out += '=';
        out += value;
    }
    return out;
}

} // namespace platform
