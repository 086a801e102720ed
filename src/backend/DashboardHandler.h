#pragma once
#include "backend/ConnectorBase.h"

#include <functional>
#include <memory>
#include <string>

struct DashboardData;
struct DashbordLeaderboardData;

// The progress dashboard: the minutes graph of a week or a month with the period's and lifetime figures,
// the history page by page, the longest streak and the lifetime figures of the leaderboard hub.
class DashboardHandler : public ConnectorBase {
public:
    using DashboardCallback = std::function<void(bool success, const std::string& message)>;
    // rowsInPage 0: no more pages.
    using HistoryCallback = std::function<void(bool success, const std::string& message, int rowsInPage)>;

    void Construct(platform::DiContainer& container);

    // date: the day that selects the period, "M/d/yyyy".
    void Weekly(const std::string& date);
    void Monthly(const std::string& date);
    // Asks rows page * datesLimit onwards; the rows are appended to DashboardData.History.
    void History(int page, int datesLimit);
    void GetHighestConsecutiveDays();
    void GetLifeTimeData();

    // Graph requests are numbered from 1 as they are sent; while the graph slot runs, AnsweredGraphRequest
    // names the request being answered, so a caller can drop an answer it no longer waits for.
    int LastGraphRequest() const { return _lastGraphRequest; }
    int AnsweredGraphRequest() const { return _answeredGraphRequest; }

    DashboardCallback OnGetDashboardReceived;
    HistoryCallback OnGetHistoryReceived;
    DashboardCallback OnHighestConsecutiveDaysReceived;
    DashboardCallback OnGetLifeTimeDataReceived;

private:
    void SendGraph(const std::string& path, const std::string& date);
    void OnGraphAnswer(const Answer& answer, int request);
    void OnHistoryAnswer(const Answer& answer);
    void OnHighestConsecutiveDaysAnswer(const Answer& answer);
    void OnLifeTimeAnswer(const Answer& answer);

    std::shared_ptr<DashboardData> _dashboardData;
    std::shared_ptr<DashbordLeaderboardData> _dashbordLeaderboardData;
    int _lastGraphRequest = 0;
    int _answeredGraphRequest = 0;
};
