/*
 * Turns form values into the arguments of the handler's creation calls, and error codes into text
 * for the user. The functions keep no state between calls. The minute helpers and the picker rows
 * share one mapping, row = minutes - MinMinutes, and have to change together.
 */
#include "challenges/ChallengeCreateRules.h"

#include "backend/ChallengesHandler.h"
#include "platform/locale/Localization.h"

#include <algorithm>
#include <array>

using platform::Localization;

std::vector<ScrollPickerItem> ChallengeCreateRules::MinutesItems() {
    std::vector<ScrollPickerItem> items;
    // The end is included: id 0 holds 3 minutes and id 57 holds 60, which makes 58 rows.
    for (int id = 0; id <= MaxMinutes - MinMinutes; ++id) items.push_back({id, id + MinMinutes});
    return items;
}

int ChallengeCreateRules::ClampMinutes(int minutes) { return std::clamp(minutes, MinMinutes, MaxMinutes); }

// Clamping first keeps the row inside the list: 30 minutes give row 27, 1 gives row 0 and 90 gives
// row 57.
int ChallengeCreateRules::RowForMinutes(int minutes) { return ClampMinutes(minutes) - MinMinutes; }

int ChallengeCreateRules::RematchWeeks(int weeks) { return weeks == 4 || weeks == 3 || weeks == 1 ? weeks : 2; }

void ChallengeCreateRules::SendSingle(ChallengesHandler& handler, const std::string& name, const std::string& note,
                                      int minutes, int weeks, const std::string& opponent) {
    // Most of these arguments are plain ints, so two swapped by mistake would still compile.
    handler.Create(name, note, "", minutes, 1, 7, weeks, opponent, 1);
}

void ChallengeCreateRules::SendGroup(ChallengesHandler& handler, const std::string& name, const std::string& shownDate,
                                     int minutes, int weeks, int rematchChallengeId) {
    handler.CreateGroup(name, DateToSend(shownDate), minutes, weeks, rematchChallengeId);
}

std::string ChallengeCreateRules::ShownDate(int year, int month, int day) {
    // Adds no leading zeros: 2025, 8, 2 becomes "8 / 2 / 2025".
    return std::to_string(month) + " / " + std::to_string(day) + " / " + std::to_string(year);
}

std::string ChallengeCreateRules::DateToSend(const std::string& shownDate) {
    std::string sent = shownDate;
    // Each search resumes just behind the slash written last: "8 / 2 / 2025" becomes "8/2 / 2025",
    // then "8/2/2025". Text without the separator comes back unchanged.
    for (std::size_t at = sent.find(" / "); at != std::string::npos; at = sent.find(" / ", at + 1))
        sent.replace(at, 3, "/");
    return sent;
}

std::string ChallengeCreateRules::SingleErrorText(const std::string& error, const std::string& message) {
    static const std::array<const char*, 7> coded = {"110", "111", "112", "113", "102", "128", "129"};
    // The code becomes part of the key, so "112" looks up "Challenges/Error112"; a code added to
    // the array needs a text under such a key.
    if (std::find(coded.begin(), coded.end(), error) != coded.end()) return Localization::Get("Challenges/Error" + error);
    if (error == "124" || error == "125") return Localization::Get("Common/Error018");
    return message;
}

std::string ChallengeCreateRules::GroupErrorText(const std::string& error, const std::string& message) {
    // Unlike the single case, "124" gets no text of its own here and shows the message.
    return error == "125" ? Localization::Get("Common/Error018") : message;
}
