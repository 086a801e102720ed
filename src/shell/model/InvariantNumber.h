#pragma once
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Number parsing that ignores the device's language: "." is the decimal point, no group
// separators. Surrounding blanks and a leading sign are allowed.
struct InvariantNumber {
    static std::optional<double> ParseDouble(std::string_view text) {
        text = Trim(text);
        bool negative = StripSign(text);
        if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.'))
            return std::nullopt; // rejects "inf", "nan" and a doubled sign
        double value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            return std::nullopt;
        return negative ? -value : value;
    }

    static std::optional<int> ParseInt(std::string_view text) {
        text = Trim(text);
        bool negative = StripSign(text);
        if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])))
            return std::nullopt;
        long long value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        if (negative)
            value = -value;
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(value);
    }

    // Invariant text of a number: "." as the decimal point, the shortest text that reads back as the
    // same float, never an exponent ("20", "0.5", "12.34", "100000000").
    static std::string Text(float value) {
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        if (error != std::errc()) return "0";
        return std::string(buffer, end);
    }

private:
    static std::string_view Trim(std::string_view text) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
            text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.remove_suffix(1);
        return text;
    }

    static bool StripSign(std::string_view& text) {
        if (text.empty() || (text[0] != '-' && text[0] != '+'))
            return false;
        bool negative = text[0] == '-';
        text.remove_prefix(1);
        return negative;
    }
};
