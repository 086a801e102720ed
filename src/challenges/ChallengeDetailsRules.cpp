/*
 * Turns a challenge row into ready texts, bar fractions and flags, without keeping any state of
 * its own. ForSingle gathers the whole one-to-one popup: it joins the dates and the summary, finds
 * the two members and fills one side for each. The group functions reuse the same date and summary
 * helpers. Words come from Localization, and a date without a year also depends on the device
 * clock. Co_Picture stands apart as a coroutine that fetches a picture and hands it to the images.
 */
#include "challenges/ChallengeDetailsRules.h"

#include "backend/BackendDates.h"
#include "platform/base/Clock.h"
#include "challenges/ChallengeCellRules.h"
#include "challenges/model/ChallengeStates.h"
#include "platform/locale/Localization.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/RawImage.h"
#include "shell/helpers/RawImageExtensions.h"

#include <algorithm>
#include <array>
#include <charconv>

using namespace std::chrono;
using platform::Localization;

namespace {

constexpr int Active = ToCode(ChallengeStates::Active);
constexpr int Completed = ToCode(ChallengeStates::Completed);
constexpr const char* Separator = "   <size=20>|</size>   ";

// Skips blanks, reads a decimal number and moves the position just past it. Returns -1 when there
// is no number or it overflows an int; the position has then passed the blanks only. In "March 28,
// 2026" a start at 5 gives 28 and leaves the position at 8, on the comma. A minus sign is
// accepted, so callers must check the range themselves.
int ReadInt(std::string_view text, std::size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
    int value = -1;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc()) return -1;
    at = static_cast<std::size_t>(end - text.data());
    return value;
}

// "March 28, 2026", "March 28 2026" or "March 28" (then this year).
std::optional<year_month_day> ReadEnglishDate(const std::string& text) {
    // The order matters: the index plus one is the month number. The names stay English whatever
    // language the device uses.
    static const std::array<const char*, 12> months = {"January", "February", "March",     "April",   "May",      "June",
                                                       "July",    "August",   "September", "October", "November", "December"};
    for (std::size_t i = 0; i < months.size(); ++i) {
        const std::string_view name = months[i];
        // The blank after the name is required, so a longer word that merely begins like a month
        // does not match. The size test comes before the index, which keeps a bare "May" from
        // being read past its last letter.
        if (text.compare(0, name.size(), name) != 0 || text.size() == name.size() || text[name.size()] != ' ') continue;
        std::size_t at = name.size();
        const int dayNumber = ReadInt(text, at);
        if (dayNumber < 1) return std::nullopt;
        if (at < text.size() && text[at] == ',') ++at;
        int yearNumber = ReadInt(text, at);
        // A missing or unreadable year gives -1 and takes the current year of the local clock.
        if (yearNumber < 0) yearNumber = static_cast<int>(year_month_day{floor<days>(platform::Clock::LocalNow())}.year());
        // Inside its own initialiser the name day already means the variable, so the type has to
        // be written ::day, found through the using directive.
        const year_month_day day{year{yearNumber}, month{static_cast<unsigned>(i + 1)}, ::day{static_cast<unsigned>(dayNumber)}};
        // Refuses days the month does not have, such as February 30.
        if (!day.ok()) return std::nullopt;
        return day;
    }
    return std::nullopt;
}

// Everything below 2 takes the singular key, so 0 does as well as 1.
std::string MinutesWord(int minutes) { return Localization::Get(minutes < 2 ? "Common/Min" : "Common/Mins"); }
std::string WeeksWord(int weeks) { return Localization::Get(weeks < 2 ? "Common/Week" : "Common/Weeks"); }

} // namespace

// The back end's own form is tried first; the English form is only the fallback.
std::optional<year_month_day> ChallengeDetailsRules::ReadDate(const std::string& text) {
    if (auto day = BackendDates::ParseDay(text)) return day;
    return ReadEnglishDate(text);
}

// Without a blank, find returns npos and substr then yields the whole name.
std::string ChallengeDetailsRules::FirstName(const std::string& name) { return name.substr(0, name.find(' ')); }

std::string ChallengeDetailsRules::Number(float value) {
    char text[32];
    // Writes the shortest text that reads back as the same float, with a point whatever the
    // locale; 32 characters are ample for that. No terminator is written, so the end has to come
    // from result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string ChallengeDetailsRules::MonthText(const std::optional<year_month_day>& day) {
    if (!day) return "";
    // The key carries the month number without a leading zero: May reads "Month/Month5".
    return Localization::Get("Month/Month" + std::to_string(static_cast<unsigned>(day->month())));
}

std::string ChallengeDetailsRules::DayText(const std::optional<year_month_day>& day) {
    return day ? std::to_string(static_cast<unsigned>(day->day())) : "";
}

std::string ChallengeDetailsRules::SingleDates(const ChallengeItem& row) {
    const auto start = ReadDate(row.StartDate);
    const auto end = ReadDate(row.EndDate);
    const std::string startMonth = MonthText(start);
    const std::string endMonth = MonthText(end);
    // Compares the month texts, so two unreadable dates count as equal too, both being empty, and
    // take the short form.
    if (startMonth == endMonth) return Localization::Format("{0} {1} - {2}", {startMonth, DayText(start), DayText(end)});
    return Localization::Format("{0} {1} - {2} {3}", {startMonth, DayText(start), endMonth, DayText(end)});
}

// As a one-to-one challenge's: a month named twice read as a blank left between two words.
std::string ChallengeDetailsRules::GroupDates(const ChallengeItem& row) { return SingleDates(row); }

// The extra text lands right after the minutes word, before the separator, and must bring its own
// leading blank, as GroupSummary's does.
std::string ChallengeDetailsRules::MinutesAndWeeks(const ChallengeItem& row, const std::string& between) {
    return std::to_string(row.Minutes) + " " + MinutesWord(row.Minutes) + between + Separator +
           std::to_string(row.Weeks) + " " + WeeksWord(row.Weeks);
}

std::string ChallengeDetailsRules::SingleSummary(const ChallengeItem& row) {
    const std::string days = MinutesAndWeeks(row, "");
    // Only an active row has a current day to put in front; the others show minutes and weeks
    // alone.
    if (row.ChallengeState != Active) return days;
    return Localization::Get("Common/Day") + " " + std::to_string(row.DaysDiff) + Separator + days;
}

std::string ChallengeDetailsRules::GroupSummary(const ChallengeItem& row) {
    if (row.ChallengeState == Active) return SingleSummary(row);
    return MinutesAndWeeks(row, " " + Localization::Get("Common/Daily"));
}

// The pointer leads into row.Members, so it holds only as long as the row lives and that list is
// not changed. Null when no member is marked; Opponent works the same way.
const ChallengeMember* ChallengeDetailsRules::User(const ChallengeItem& row) {
    for (const ChallengeMember& member : row.Members)
        if (member.IsCurrentMember) return &member;
    return nullptr;
}

const ChallengeMember* ChallengeDetailsRules::Opponent(const ChallengeItem& row) {
    for (const ChallengeMember& member : row.Members)
        if (!member.IsCurrentMember) return &member;
    return nullptr;
}

// Being listed in AllWinners is not enough: ForSingle also consults that list for rows that are
// not completed, where it only decides whether a leader is named.
bool ChallengeDetailsRules::IsWinner(const ChallengeItem& row, int userId) {
    return row.ChallengeState == Completed &&
           std::find(row.AllWinners.begin(), row.AllWinners.end(), userId) != row.AllWinners.end();
}

ChallengeDetailsRules::Single ChallengeDetailsRules::ForSingle(ChallengeItem& row) {
    Single details;
    details.Name = row.ChallengeName;
    details.Summary0 = SingleDates(row);
    details.Summary1 = SingleSummary(row);
    // std::clamp needs a lower bound no greater than the upper one, so a negative MaxPoints is
    // raised to 0 first. With MaxPoints 100 a marker of 130 becomes 100; with MaxPoints -5 it
    // becomes 0.
    row.PositionMarker = std::clamp(row.PositionMarker, 0, std::max(row.MaxPoints, 0));
    details.Today = ChallengeCellRules::Fraction(static_cast<float>(row.PositionMarker), row.MaxPoints);
    // Both conditions must hold: a completed row at 95 of 100 points hides the markers, while an
    // active row at the same place keeps them.
    details.TodayShown = !(row.ChallengeState == Completed && details.Today > TodayHiddenAbove);

    const ChallengeMember* user = User(row);
    const ChallengeMember* opponent = Opponent(row);
    // Holds the row by reference and is used only within this call. Both sides go through it, so
    // they share one scale and one count of days.
    auto side = [&row](const ChallengeMember& member) {
        Side shown;
        shown.Name = FirstName(member.Name);
        shown.Points = Number(member.Progress);
        shown.Days = std::to_string(member.WorkedOutDays) + "/" + std::to_string(row.TotalDays);
        shown.Fill = ChallengeCellRules::Fraction(member.Progress, row.MaxPoints);
        shown.Winner = IsWinner(row, member.Id);
        shown.PictureUrl = member.ProfilePicUrl;
        return shown;
    };
    if (user) details.User = side(*user);
    if (opponent) {
        details.HasOpponent = true;
        details.OpponentId = opponent->Id;
        details.Opponent = side(*opponent);
        details.NudgeShown = opponent->CanNudge == 1 && row.ChallengeState != Completed;
    } else {
        // Only the name is set; the other fields keep their defaults, with empty texts, no fill
        // and no winner.
        details.Opponent.Name = WaitingForOpponent;
    }

    // Completed itself gets no status texts, but codes above it do. This relies on the numeric
    // order of the state codes.
    const bool labelled = row.ChallengeState == Active || row.ChallengeState > Completed;
    if (labelled && opponent) {
        // A missing user counts as 0 points, so the comparison below still works.
        const float userProgress = user ? user->Progress : 0.0f;
        // While nobody is listed in AllWinners the leader's text stays empty, though the nudge
        // text below can still appear.
        const std::string leading = row.AllWinners.empty() ? "" : Localization::Get("ChallengeDetails/Leading");
        // The comparison is strict, so a tie such as 10 to 10 goes to the user. The nudge text
        // therefore appears only when the opponent is level or behind.
        if (opponent->Progress > userProgress) {
            details.Opponent.Status = leading;
        } else {
            details.User.Status = leading;
            if (opponent->CanNudge == 1) details.Opponent.Status = Localization::Get("ChallengeDetails/Needs a nudge");
        }
    }
    details.RematchShown = row.ChallengeState == Completed;
    return details;
}

std::vector<ChallengeMember> ChallengeDetailsRules::GroupRows(const ChallengeItem& row) {
    return ChallengeCellRules::AnsweredMembers(row);
}

// The address and the handles are taken by value, because the coroutine goes on after its caller's
// arguments may be gone.
platform::Coroutine ChallengeDetailsRules::Co_Picture(std::string url,
                                                      std::vector<platform::Ref<platform::RawImage>> images) {
    auto request = platform::WebRequest::GetPicture(url);
    co_await request;
    if (request->Error() != platform::WebRequestError::None || !request->PictureResult().IsValid()) co_return;
    // One picture object is shared by all the images rather than made anew for each.
    auto picture = std::make_shared<platform::Picture>(request->PictureResult());
    for (auto& held : images) {
        auto* image = held.Get();
        // An image may have been destroyed during the download; the remaining ones are still
        // served.
        if (!image) continue;
        image->SetTexture(picture);
        if (auto* rect = image->GetComponent<platform::RectTransform>())
            rect->SetSizeDelta({static_cast<float>(picture->Width), static_cast<float>(picture->Height)});
        RawImageExtensions::CropImage(*image, 0.0f);
    }
}
