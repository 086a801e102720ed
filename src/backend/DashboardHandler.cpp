/*
 * Requests the dashboard's figures and copies each answer into two shared records, then tells the
 * matching slot. Every request leaves with the authorized headers, and its answer comes back later
 * to a private handler that first passes it through PayloadReady, so a failed answer leaves the
 * records as they were. Slots hear only success, a text and, for history, a row count; listeners
 * read the figures from the records. Construct must run before any request, because the handlers
 * dereference those records.
 */
#include "backend/DashboardHandler.h"

#include "backend/BackendDates.h"
#include "backend/DashboardData.h"
#include "backend/DashboardRecords.h"
#include "platform/wiring/DiContainer.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"

#include <optional>
#include <vector>

using platform::JsonNode;

namespace {

// The row's date, or nothing (logged) when the back end wrote one we cannot read: that row alone is skipped.
std::optional<std::chrono::sys_seconds> RowDate(const JsonNode& element, const char* list) {
    if (auto date = BackendDates::Parse(element["date"].AsString())) return date->AsWritten();
    platform::Log::Warning(std::string("Dashboard ") + list + " row skipped: its date is unreadable");
    return std::nullopt;
}

} // namespace

void DashboardHandler::Construct(platform::DiContainer& container) {
    // The base method is not virtual and this one hides it, so it has to be called by name to fill
    // the inherited session records.
    ConnectorBase::Construct(container);
    _dashboardData = container.Resolve<DashboardData>();
    _dashbordLeaderboardData = container.Resolve<DashbordLeaderboardData>();
}

// ---- graph ----

void DashboardHandler::Weekly(const std::string& date) { SendGraph("api/dashboard/weekly", date); }
void DashboardHandler::Monthly(const std::string& date) { SendGraph("api/dashboard/monthly", date); }

void DashboardHandler::SendGraph(const std::string& path, const std::string& date) {
    // Weekly and monthly requests share this counter and one slot. The lambda keeps its own copy
    // of the number: a weekly request sent as 1 and then a monthly one as 2 can still be told
    // apart, whichever is answered first.
    const int request = ++_lastGraphRequest;
    SendPost(path, platform::ToJson(DashboardWeeklySend{date}), AuthorizedHeaders(),
             [this, request](const Answer& answer) { OnGraphAnswer(answer, request); });
}

void DashboardHandler::OnGraphAnswer(const Answer& answer, int request) {
    // Set before the answer is judged, so the slot sees the right number on a failure as well.
    _answeredGraphRequest = request;
    if (!PayloadReady(answer, FailureOf(OnGetDashboardReceived))) return;
    const JsonNode data = answer.Root["data"];
    DashboardWeek week;
    for (const JsonNode& element : data["graph"].Elements()) {
        auto date = RowDate(element, "graph");
        if (!date) continue;
        week.Days.push_back({element["day"].AsString(), *date, element["minutes"].AsInt()});
    }
    DashboardData& dashboard = *_dashboardData;
    // Replaces the former graph whole; a monthly answer also ends up as a single week entry
    // holding all its readable days.
    dashboard.DataPerWeek = {std::move(week)};
    dashboard.ConsecutiveDays = data["consecutive_days"].AsInt();
    const JsonNode current = data["statistics"]["current"];
    dashboard.CurrentPoints = current["points"].AsInt();
    dashboard.CurrentFriendPoints = current["friend_points"].AsInt();
    dashboard.CurrentMinutes = current["time"].AsString();
    const JsonNode lifetime = data["statistics"]["lifetime"];
    dashboard.LifetimePoints = lifetime["points"].AsInt();
    dashboard.LifetimeFriendPoints = lifetime["friend_points"].AsInt();
    dashboard.LifetimeMinutes = lifetime["time"].AsString();
    dashboard.DailyGoal = data["goal"]["time_by_day"].AsInt();
    Tell(OnGetDashboardReceived, true, "");
}

// ---- history ----

void DashboardHandler::History(int page, int datesLimit) {
    // Pages count from zero: page 2 with a limit of 20 asks for offset 40.
    const DashboardHistory body{page * datesLimit, datesLimit};
    SendPost("api/dashboard/history", platform::ToJson(body), AuthorizedHeaders(),
             [this](const Answer& answer) { OnHistoryAnswer(answer); });
}

void DashboardHandler::OnHistoryAnswer(const Answer& answer) {
    auto tell = [this](bool success, const std::string& message, int rows) {
        if (OnGetHistoryReceived) OnGetHistoryReceived(success, message, rows);
    };
    if (!PayloadReady(answer, [tell](const std::string& message, const std::string&) { tell(false, message, 0); }))
        return;
    auto& history = _dashboardData->History;
    // From here on the list is present even if the page holds no rows, which tells "loaded but
    // empty" from "not loaded yet". Later pages are appended in the order their answers arrive,
    // with no check for duplicates.
    if (!history) history.emplace();
    // Kept apart from the history so that its size still counts skipped rows: 20 rows with 2
    // unreadable dates append 18 items but report 20.
    const std::vector<JsonNode> rows = answer.Root["data"].Elements();
    for (const JsonNode& element : rows) {
        auto date = RowDate(element, "history");
        if (!date) continue;
        HistoryItem item;
        item.Date = *date;
        item.Points = element["points"].AsInt();
        item.FriendPoints = element["friend_points"].AsInt();
        item.Offset = element["minutes"].AsInt();
        history->push_back(item);
    }
    // The page's own count, skipped rows included: the dashboard stops paging only at an empty page.
    tell(true, "", static_cast<int>(rows.size()));
}

// ---- longest streak and lifetime figures ----

void DashboardHandler::GetHighestConsecutiveDays() {
    SendGet("api/users/highest_consecutive_day", AuthorizedHeaders(),
            [this](const Answer& answer) { OnHighestConsecutiveDaysAnswer(answer); });
}

void DashboardHandler::OnHighestConsecutiveDaysAnswer(const Answer& answer) {
    if (!PayloadReady(answer, FailureOf(OnHighestConsecutiveDaysReceived))) return;
    // This answer carries its figure at the root, not under "data" as the graph and history
    // answers do.
    _dashboardData->HighestConsecutiveDays = answer.Root["amount"].AsInt();
    Tell(OnHighestConsecutiveDaysReceived, true, answer.Message());
}

void DashboardHandler::GetLifeTimeData() {
    SendGet("api/dashboard/lifetime", AuthorizedHeaders(), [this](const Answer& answer) { OnLifeTimeAnswer(answer); });
}

void DashboardHandler::OnLifeTimeAnswer(const Answer& answer) {
    if (!PayloadReady(answer, FailureOf(OnGetLifeTimeDataReceived))) return;
    DashbordLeaderboardData& figures = *_dashbordLeaderboardData;
    figures.WorkoutTime = answer.Root["time_worked_out"].AsString();
    figures.TotalDays = answer.Root["total_days"].AsString();
    figures.ConsecutiveDays = answer.Root["consecutive_days"].AsString();
    Tell(OnGetLifeTimeDataReceived, true, answer.Message());
}
