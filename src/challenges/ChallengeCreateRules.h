#pragma once
#include "challenges/ScrollPickerItem.h"

#include <string>
#include <vector>

class ChallengesHandler;

// What the two creation screens send and show, apart from their views.
class ChallengeCreateRules {
public:
    static constexpr int MinMinutes = 3;
    static constexpr int MaxMinutes = 60;
    // The picker's snap point lies this many rows below its top row.
    static constexpr int SnapRowOffset = 3;
    static constexpr const char* DateFormat = "M / d / yyyy";

    // The picker's rows: the minutes 3 to 60.
    static std::vector<ScrollPickerItem> MinutesItems();
    // The picker row that holds these minutes, kept within 3 to 60.
    static int RowForMinutes(int minutes);
    static int ClampMinutes(int minutes);
    // A group rematch's weeks as the week toggles offer them: 4, 3 or 1, anything else 2.
    static int RematchWeeks(int weeks);

    // A one-to-one challenge: no start date, once a day, every day of the week, started at once.
    static void SendSingle(ChallengesHandler& handler, const std::string& name, const std::string& note, int minutes,
                           int weeks, const std::string& opponent);
    // A group challenge: the date as the form shows it ("8 / 2 / 2025"), sent without the blanks.
    static void SendGroup(ChallengesHandler& handler, const std::string& name, const std::string& shownDate,
                          int minutes, int weeks, int rematchChallengeId);

    static std::string ShownDate(int year, int month, int day);
    static std::string DateToSend(const std::string& shownDate);

    // The error popup's text for a refused one-to-one or group creation.
    static std::string SingleErrorText(const std::string& error, const std::string& message);
    static std::string GroupErrorText(const std::string& error, const std::string& message);
};
