/*
 * Converts profile texts between their stored and displayed forms and checks the edited ones. A
 * stored birth date becomes display text through BirthDateText, and typed text goes back through
 * Narrow and ReadDate inside Check. The functions keep no form state; the unit choice is read from
 * the preferences on each call, and checks return message keys instead of translated text.
 */
#include "account/ProfileFields.h"

#include "account/ValidationStrings.h"
#include "platform/locale/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/helpers/Utf8.h"
#include "shell/model/Strings.h"
#include "backend/BackendDates.h"

#include <chrono>
#include <regex>
#include <sstream>

namespace {

// The search resumes behind the inserted text. Otherwise replacing "/" by " / " would find the new
// slash again and never end. The searched text must not be empty, as an empty one matches
// everywhere.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Month lengths and leap years are covered: 2/29/2024 exists, 2/29/2023 does not.
bool Exists(int year, int month, int day) {
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    return date.ok();
}

} // namespace

std::optional<CalendarDate> ProfileFields::ReadDate(const std::string& text) {
    static const std::regex pattern(R"(^(\d{1,2})/(\d{1,2})/(\d{4})$)");
    std::smatch match;
    // The whole text must match, so a date widened to " / " is refused until Narrow has been
    // applied.
    if (!std::regex_match(text, match, pattern)) return std::nullopt;
    // The pattern allows at most four digits per group, so stoi can neither fail nor overflow.
    const int month = std::stoi(match[1]);
    const int day = std::stoi(match[2]);
    const int year = std::stoi(match[3]);
    // The chrono calendar accepts a year 0, hence the separate test.
    if (year < 1 || !Exists(year, month, day)) return std::nullopt;
    return CalendarDate{year, month, day, 0};
}

std::string ProfileFields::WriteDate(const CalendarDate& date) {
    return std::to_string(date.Month) + "/" + std::to_string(date.Day) + "/" + std::to_string(date.Year);
}

// Apply this once only: "3/7/1990" becomes "3 / 7 / 1990", but a second pass doubles the spaces
// and Narrow then no longer yields a readable date.
std::string ProfileFields::Widen(const std::string& date) { return ReplaceAll(date, "/", " / "); }

std::string ProfileFields::Narrow(const std::string& date) { return ReplaceAll(date, " / ", "/"); }

std::string ProfileFields::BirthDateText(const std::string& stored) {
    const auto day = BackendDates::ParseDay(stored);
    if (!day) return Widen(stored);
    if (static_cast<int>(day->year()) == UnsetYear) return {};
    return Widen(WriteDate({static_cast<int>(day->year()), static_cast<int>(static_cast<unsigned>(day->month())),
                            static_cast<int>(static_cast<unsigned>(day->day())), 0}));
}

bool ProfileFields::Metric() { return platform::PlayerPrefs::GetInt(Strings::Measurement, 0) == 1; }

std::string ProfileFields::HeightUnit(bool metric) { return platform::Localization::Get(metric ? "Common/cm" : "Common/in"); }

std::string ProfileFields::WeightUnit(bool metric) { return platform::Localization::Get(metric ? "Common/kg" : "Common/lbs"); }

std::string ProfileFields::WithUnit(const std::string& value, const std::string& unit) {
    return value.empty() ? std::string() : value + " " + unit;
}

// Any space counts as a unit already present, so repeated calls add nothing: "180" becomes "180
// cm" and then stays so.
std::string ProfileFields::CompleteUnit(const std::string& text, const std::string& unit) {
    if (text.empty() || text.find(' ') != std::string::npos) return text;
    return text + " " + unit;
}

// Without a space, find returns npos and substr gives the whole text.
std::string ProfileFields::BeforeFirstSpace(const std::string& text) { return text.substr(0, text.find(' ')); }

ProfileFields::Name ProfileFields::SplitName(const std::string& name) {
    Name split;
    split.First = BeforeFirstSpace(name);
    const std::size_t space = name.find(' ');
    if (space == std::string::npos) return split;
    // Stream extraction skips runs of blanks: "A B  C" gives First "A" and Last "B C". With a
    // leading space First is empty and all the words go to Last.
    std::istringstream words(name.substr(space + 1));
    std::string word;
    while (words >> word) split.Last += (split.Last.empty() ? "" : " ") + word;
    return split;
}

// Each field gets at most one message, independently of the others. An empty name or birth date
// passes, an empty user name does not.
ProfileFields::Messages ProfileFields::Check(const Form& form, const CalendarDate& today) {
    Messages messages;
    if (Utf8::CharCount(form.Name) > MaxNameLength) messages.Name = "ValidationStrings/NameLength";
    if (form.UserName.empty())
        messages.UserName = "ValidationStrings/UserNameIncorrect";
    else if (Utf8::CharCount(form.UserName) > MaxUserNameLength)
        messages.UserName = "ValidationStrings/UserNameLong";
    if (!form.BirthDate.empty()) {
        // Both bounds are inclusive: today and 1/1/1904 pass, 12/31/1903 fails.
        const auto date = ReadDate(Narrow(form.BirthDate));
        if (!date)
            messages.BirthDate = "ValidationStrings/DateIncorrect";
        else if (date->CompareDay(today) > 0)
            messages.BirthDate = "ValidationStrings/DateOlder";
        else if (date->CompareDay({EarliestYear, 1, 1, 0}) < 0)
            messages.BirthDate = "ValidationStrings/DateYounger";
    }
    if (!ValidationStrings::IsValidEmail(form.Email)) messages.Email = "ValidationStrings/EmailWrong";
    return messages;
}

// Known codes become message keys, such as "1210" to "User/Error1210"; for others the given
// message is passed on unchanged.
std::string ProfileFields::UpdateErrorMessage(const std::string& error, const std::string& message) {
    if (error == "1210" || error == "1201") return "User/Error" + error;
    if (error == "1211") return "Common/Error018";
    if (error == "1206") return "Common/Error011";
    return message;
}
