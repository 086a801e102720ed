#include "backend/LeaderboardsHandler.h"

#include "backend/AnswerLimits.h"
#include "backend/LeaderboardsData.h"
#include "platform/wiring/DiContainer.h"
#include "platform/base/Url.h"
#include "shell/model/CloudFolders.h"

#include <climits>
#include <vector>

using platform::JsonNode;

namespace {

// A rank is 1 or more and fits an int; anything else (negative, beyond the int range) reads as no
// rank, so the rows' 0-based ranks never overflow and no entry passes for the gap row (index -1).
int RankOf(const JsonNode& placement) {
    const long long value = placement.AsLong();
    return value >= 1 && value <= INT_MAX ? static_cast<int>(value) : 0;
}

// The rows of the answer's "leaderboard" array, each valued by valueKey; an element that is no row is
// skipped. The boards draw the top rows and the user's own: past the first rows only the user's
// first entry is kept.
std::vector<Data::LeaderboardMember> ReadRows(const JsonNode& answer, const char* valueKey) {
    std::vector<Data::LeaderboardMember> rows;
    const std::string& media = CloudFolders::MediaBaseAddress();
    const JsonNode list = answer["leaderboard"];
    const int count = list.IsArray() ? list.Count() : 0;
    int listed = 0;
    bool selfPastTheKept = false;
    for (int i = 0; i < count; ++i) {
        const JsonNode element = list[i];
        if (!element.IsObject()) continue;
        ++listed;
        const bool self = element["is_self"].AsBool();
        if (static_cast<int>(rows.size()) >= AnswerLimits::MaxListEntries) {
            if (!self || selfPastTheKept) continue;
            selfPastTheKept = true;
        }
        Data::LeaderboardMember row;
        row.Placement = RankOf(element["placement"]);
        row.Index = row.Placement;
        row.Name = AnswerLimits::KeptText(element["user"], "leaderboard name");
        row.Url = media + AnswerLimits::KeptText(element["pic"], "leaderboard picture address");
        row.Is_Self = self;
        row.Days = element[valueKey].AsInt();
        rows.push_back(std::move(row));
    }
    // Rows the reading left out past its bound count as listed too.
    if (list.IsArray()) listed += list.ListedCount() - count;
    AnswerLimits::LogLeftOut(listed, static_cast<int>(rows.size()), "leaderboard rows");
    return rows;
}

// The filtered answer's value key, from the words of its message.
const char* ValueKey(const JsonNode& message) {
    const std::string text = message.ToJson();
    if (text.find("workouts") != std::string::npos) return "unique_workouts";
    if (text.find("minutes") != std::string::npos) return "minutes";
    return "days";
}

} // namespace

void LeaderboardsHandler::Construct(platform::DiContainer& container) {
    ConnectorBase::Construct(container);
    _leaderboardsData = container.Resolve<LeaderboardsData>();
}

// ---- streak leaderboard ----

void LeaderboardsHandler::GetTopTen() {
    SendGet("api/leaderboard/consecutive_days_top_ten", AuthorizedHeaders(),
            [this](const Answer& answer) { OnTopTenAnswer(answer); });
}

void LeaderboardsHandler::OnTopTenAnswer(const Answer& answer) {
    if (!ErrorsPayloadReady(answer, [this](const std::string& text) { Tell(OnGetTopTenResponse, false, text); }))
        return;
    _leaderboardsData->Members = ReadRows(answer.Root, "days");
    Tell(OnGetTopTenResponse, true, answer.Root.ToJson());
}

// ---- streak categories ----

void LeaderboardsHandler::GetLeaderboardCategories() {
    SendGet("api/leaderboard/consecutive_days_percentage", AuthorizedHeaders(),
            [this](const Answer& answer) { OnCategoriesAnswer(answer); });
}

void LeaderboardsHandler::OnCategoriesAnswer(const Answer& answer) {
    auto tell = [this](bool success, const std::string& json) { Tell(OnLeaderboardCategoriesResponse, success, json); };
    if (!ErrorsPayloadReady(answer, [tell](const std::string& text) { tell(false, text); })) return;
    LeaderboardsData& data = *_leaderboardsData;
    data.Categories.clear();
    const JsonNode leaderboard = answer.Root["leaderboard"];
    if (leaderboard["Total"].ToJson() == "null") {
        tell(false, answer.Root.ToJson());
        return;
    }
    for (const JsonNode& element : answer.Root["meta"].Elements()) {
        // Only an element that is no object cannot be read; one without a name is still a range.
        if (!element.IsObject()) continue;
        const std::string name = element["name"].AsString();
        LeadeboardCategory category;
        category.Name = name;
        category.Percent = leaderboard[name]["percentage"].AsString();
        const JsonNode max = element["max"];
        const std::string min = element["min"].AsString();
        category.MinMax = max.IsAbsent() || max.IsNull() ? min + "+" : min + "-" + max.AsString();
        data.Categories.push_back(std::move(category));
    }
    data.UserCategory = leaderboard["current_user"].AsString();
    tell(true, answer.Root.ToJson());
}

// ---- filtered leaderboard ----

void LeaderboardsHandler::GetTopTenLeaderbordByFilter(int type, int period, const std::string& date) {
    const LeaderbordFiltersData filters{type, period, date};
    // The date carries a blank and colons: every value goes into the address encoded.
    const std::string query = platform::Url::Query()
                                  .Add("type", filters.type)
                                  .Add("period", filters.period)
                                  .Add("date", filters.date)
                                  .ToString();
    const int generation = ++_filterGeneration;
    SendGet("api/leaderboard/filter_leaderboard" + query, AuthorizedHeaders(), [this, generation](const Answer& answer) {
        if (generation == _filterGeneration)
            OnFilteredAnswer(answer);
        else
            LoggedOutOnUnauthorized(answer); // a stale answer still signs out on 401
    });
}

void LeaderboardsHandler::OnFilteredAnswer(const Answer& answer) {
    auto tell = [this](bool success, const std::string& json) {
        Tell(OnGetTopTenLeaderbordByFilterResponse, success, json);
    };
    if (!ErrorsPayloadReady(answer, [tell](const std::string& text) { tell(false, text); })) return;
    LeaderboardsData& data = *_leaderboardsData;
    data.Members = ReadRows(answer.Root, ValueKey(answer.Root["message"]));
    for (const Data::LeaderboardMember& row : data.Members)
        if (row.Is_Self) data.Points = row.Days;
    data.PlayAnimation = true;
    data.OldPosition = answer.Root["old_position"].AsInt();
    data.NewPosition = answer.Root["new_position"].AsInt();
    const int rows = static_cast<int>(data.Members.size());
    // No place before: the user's row moves up from the end of the list.
    if (data.NewPosition != 0 && data.OldPosition == 0) data.OldPosition = rows;
    // An old place outside the rows received gives no move: the screen puts the row back there first.
    if (data.OldPosition > rows) data.OldPosition = data.NewPosition;
    tell(true, answer.Root.ToJson());
}
