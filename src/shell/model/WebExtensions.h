#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/model/NameValueCollection.h"

// Query strings of deep links ("code", "user_from", "tk").
struct WebExtensions {
    // Adds the query's pairs to result, in order. A leading "?" is skipped; the first "=" of a
    // pair separates name and value; a pair without "=" has no name; a trailing "&" adds a last
    // pair with no name and an empty value. Names and values are URL-decoded as UTF-8.
    static void ParseQueryString(std::string_view query, NameValueCollection& result) {
        std::size_t length = query.size();
        std::size_t i = (length > 0 && query[0] == '?') ? 1 : 0;
        while (i < length) {
            std::size_t start = i;
            std::optional<std::size_t> equals;
            for (; i < length && query[i] != '&'; ++i)
                if (query[i] == '=' && !equals)
                    equals = i;
            if (equals)
                result.Add(UrlDecode(query.substr(start, *equals - start)), UrlDecode(query.substr(*equals + 1, i - *equals - 1)));
            else
                result.Add(std::nullopt, UrlDecode(query.substr(start, i - start)));
            if (i == length - 1 && query[i] == '&')
                result.Add(std::nullopt, std::string());
            ++i;
        }
    }

    // "+" is a blank, "%XX" a byte and "%uXXXX" a character; malformed escapes stay as written.
    static std::string UrlDecode(std::string_view text) {
        std::string decoded;
        decoded.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c == '+') {
                decoded.push_back(' ');
            } else if (c == '%' && i + 5 < text.size() && (text[i + 1] == 'u' || text[i + 1] == 'U') &&
                       HexValue(text.substr(i + 2, 4))) {
                AppendUtf8(decoded, *HexValue(text.substr(i + 2, 4)));
                i += 5;
            } else if (c == '%' && i + 2 < text.size() && HexValue(text.substr(i + 1, 2))) {
                decoded.push_back(static_cast<char>(*HexValue(text.substr(i + 1, 2))));
                i += 2;
            } else {
                decoded.push_back(c);
            }
        }
        return decoded;
    }

private:
    static std::optional<std::uint32_t> HexValue(std::string_view digits) {
        std::uint32_t value = 0;
        for (char c : digits) {
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return value;
    }

    static void AppendUtf8(std::string& out, std::uint32_t codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
            codePoint = 0xFFFD; // a lone surrogate has no UTF-8 form
        if (codePoint < 0x80) {
            out.push_back(static_cast<char>(codePoint));
        } else if (codePoint < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
            out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
            out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        }
    }
};
