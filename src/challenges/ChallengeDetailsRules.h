#pragma once
#include "challenges/model/ChallengeItem.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class RawImage;
}

// What the two challenge details popups show, worked out from the row alone.
class ChallengeDetailsRules {
public:
    inline static const std::string WaitingForOpponent = "Waiting for opponent";
    static constexpr float NudgePanelHeight = 421.6f;
    // A finished row whose today lies beyond this share of the bar drops the today markers.
    static constexpr float TodayHiddenAbove = 0.9f;

    // One side of the one-to-one popup.
    struct Side {
        std::string Name;   // the first word of the member's name
        std::string Points; // progress as a plain number
        std::string Days;   // "worked out/total"
        float Fill = 0.0f;  // progress on the bar, 0 when the scale is empty
        bool Winner = false;
        std::string Status;
        std::string PictureUrl;
    };

    struct Single {
        std::string Name, Summary0, Summary1;
        float Today = 0.0f; // share of the bar
        bool TodayShown = true;
        Side User;
        bool HasOpponent = false;
        int OpponentId = 0;
        Side Opponent;
        bool NudgeShown = false;
        bool RematchShown = false;
    };

    // A date of the row as the back end writes it, or an English month name, the day and maybe the year.
    static std::optional<std::chrono::year_month_day> ReadDate(const std::string& text);
    // The first word of a name.
    static std::string FirstName(const std::string& name);
    // A number of points as the device writes it by default: 7, 7.5.
    static std::string Number(float value);

    // "May 3 - 24" or "March 28 - April 10"; an unreadable date leaves its month and day empty.
    static std::string SingleDates(const ChallengeItem& row);
    // Always both months; the end month is empty when it is the start month.
    static std::string GroupDates(const ChallengeItem& row);
    static std::string SingleSummary(const ChallengeItem& row);
    static std::string GroupSummary(const ChallengeItem& row);

    // The user is the first member marked as the current one, the opponent the first other member.
    static const ChallengeMember* User(const ChallengeItem& row);
    static const ChallengeMember* Opponent(const ChallengeItem& row);
    // Clamps the row's today position into its scale (written back into the row).
    static Single ForSingle(ChallengeItem& row);
    // The members with a row in the group popup: the user first, then the others, all who answered.
    static std::vector<ChallengeMember> GroupRows(const ChallengeItem& row);
    static bool IsWinner(const ChallengeItem& row, int userId);

    // Fetches a picture into the images (a routine of the component showing them): each takes it, at
    // its size, cropped to its parent. A failure changes nothing.
    static platform::Coroutine Co_Picture(std::string url, std::vector<platform::Ref<platform::RawImage>> images);

private:
    static std::string MonthText(const std::optional<std::chrono::year_month_day>& day);
    static std::string DayText(const std::optional<std::chrono::year_month_day>& day);
    static std::string MinutesAndWeeks(const ChallengeItem& row, const std::string& between);
};
