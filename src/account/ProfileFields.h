#pragma once
#include "shell/pickers/CalendarDate.h"

#include <optional>
#include <string>

// How the profile screens show and read the profile's texts: the birth date in "M/d/yyyy" widened
// to " / ", the unit words of the stored measurement system, the name split for the back end,
// and the edit form's checks.
struct ProfileFields {
    inline static const std::string DateFormat = "M/d/yyyy";
    // Dates before this year are refused; the back end's year 1900 means no date.
    static constexpr int EarliestYear = 1904;
    static constexpr int UnsetYear = 1900;
    static constexpr std::size_t MaxNameLength = 80;
    static constexpr std::size_t MaxUserNameLength = 50;

    // The date exactly as DateFormat writes it in the invariant culture (month and day of one or
    // two digits, a four-digit year), naming a day that exists.
    static std::optional<CalendarDate> ReadDate(const std::string& text);
    static std::string WriteDate(const CalendarDate& date);
    static std::string Widen(const std::string& date);
    static std::string Narrow(const std::string& date);
    // The stored birth date as the screens show it: empty for the year 1900, the stored text
    // itself (widened) when it is no date.
    static std::string BirthDateText(const std::string& stored);

    // The "Metrics" preference: 1 metric, anything else imperial.
    static bool Metric();
    // Translated unit words.
    static std::string HeightUnit(bool metric);
    static std::string WeightUnit(bool metric);
    // A stored value, a space and the unit word; empty when there is no value.
    static std::string WithUnit(const std::string& value, const std::string& unit);
    // A field left by the user: the unit is added to a text that has none.
    static std::string CompleteUnit(const std::string& text, const std::string& unit);
    static std::string BeforeFirstSpace(const std::string& text);

    struct Name {
        std::string First;
        std::string Last;
    };
    // The first word, and the other words joined by single spaces.
    static Name SplitName(const std::string& name);

    struct Form {
        std::string Name;
        std::string UserName;
        std::string BirthDate; // as the field shows it
        std::string Email;
    };
    // The message key each field fails with, empty where it passes.
    struct Messages {
        std::string Name;
        std::string UserName;
        std::string BirthDate;
        std::string Email;
        bool Passed() const { return Name.empty() && UserName.empty() && BirthDate.empty() && Email.empty(); }
    };
    static Messages Check(const Form& form, const CalendarDate& today);

    // The message the error popup shows for a failed update.
    static std::string UpdateErrorMessage(const std::string& error, const std::string& message);
};
