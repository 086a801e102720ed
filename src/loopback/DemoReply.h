/*
 * Small helpers that turn JSON into answers and read fields from request bodies leniently. The
 * readers accept a body that is not an object, a missing key or a value of another type, and fall
 * back to a default instead of throwing, so a handler can read first and judge the value
 * afterwards. The remaining functions tidy, check and format plain text.
 */
#pragma once
#include "loopback/Answer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <string>

// What the demo back end's handlers share to read requests and write answers.
namespace loopback::demo {

inline Answer Json(const nlohmann::json& body, int status = 200) { return Answer::Json(body.dump(), status); }

// A refusal the connectors read: the code under "error", the text under "message".
inline Answer Refused(const char* code, const std::string& message, int status = 422) {
    // Each inner pair starts with a string, so the library builds an object from the list, not an
    // array.
    return Json({{"error", code}, {"message", message}}, status);
}

inline Answer Ok(const char* message) { return Json({{"message", message}}); }

// Missing and null both read as empty text, while other types come back as their JSON: 5 gives
// "5", true gives "true".
inline std::string Text(const nlohmann::json& body, const char* key) {
    if (!body.is_object()) return {};
    auto found = body.find(key);
    if (found == body.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    if (found->is_null()) return {};
    return found->dump();
}

// Numbers lose their fraction (2.7 gives 2) and booleans become 1 or 0; null, arrays and objects
// give the fallback.
inline long long Number(const nlohmann::json& body, const char* key, long long otherwise = 0) {
    if (!body.is_object()) return otherwise;
    auto found = body.find(key);
    if (found == body.end()) return otherwise;
    if (found->is_number()) return found->get<long long>();
    if (found->is_boolean()) return found->get<bool>() ? 1 : 0;
    if (found->is_string()) {
        try {
            // Takes the leading number, so "12 min" gives 12; text without one, or out of range,
            // throws and ends in the fallback.
            return std::stoll(found->get<std::string>());
        } catch (...) {
            return otherwise;
        }
    }
    return otherwise;
}

inline bool Flag(const nlohmann::json& body, const char* key) { return Number(body, key) != 0; }

inline std::string Trimmed(std::string text) {
    // The unsigned char parameter matters: std::isspace is undefined for the negative values that
    // plain char can hold.
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // The reverse search finds the last character that is not blank, and base() points just behind
    // it. Text of blanks alone is already empty here.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

// Enough of an address to send a mail to: a local part, "@", a domain with a dot, no blanks.
inline bool LooksLikeEmail(const std::string& email) {
    const auto at = email.find('@');
    if (at == std::string::npos || at == 0 || email.find('@', at + 1) != std::string::npos) return false;
    const auto dot = email.find('.', at + 2);
    if (dot == std::string::npos || dot + 1 >= email.size()) return false;
    return std::none_of(email.begin(), email.end(), [](unsigned char c) { return std::isspace(c) || c < 0x20; });
}

inline std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

inline std::string DayText(std::chrono::sys_days day) {
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()), unsigned(date.day()));
    return text;
}

// Month first, as the dashboard writes its dates.
inline std::string MonthFirstText(std::chrono::sys_days day) {
    const std::chrono::year_month_day date{day};
    // Without leading zeros: 5 January 2026 gives "1/5/2026", which DemoProgress::ParseDay can
    // read back.
    return std::to_string(unsigned(date.month())) + "/" + std::to_string(unsigned(date.day())) + "/" +
           std::to_string(int(date.year()));
}


} // namespace loopback::demo
