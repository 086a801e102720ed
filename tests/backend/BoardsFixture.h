/*
 * Sets up the tests of the tours, language, dashboard and leaderboard connectors against the
 * back-end fixture's test server. SetUp binds the data records and handlers in the container,
 * resolves them, and points the response slots at lambdas that append to _told. A test then calls
 * Run, which sets up an answer, triggers one request, waits for it and returns what the slots were
 * told. Because the outcomes share one flat type, a test can compare a whole vector at once, and
 * an extra or missing slot call fails too.
 */
#pragma once
#include "BackendFixture.h"

#include "backend/DashboardData.h"
#include "backend/DashboardHandler.h"
#include "backend/LanguagesHandler.h"
#include "backend/LeaderboardsData.h"
#include "backend/LeaderboardsHandler.h"
#include "backend/ToursData.h"
#include "backend/ToursHandler.h"
#include "shell/model/CloudFolders.h"

#include <chrono>
#include <string>
#include <vector>

// One slot call of these connectors: the flag, the text and the number some slots add.
struct BoardTold {
    bool success = false;
    std::string text;
    int number = 0;
    // Compares the three fields, so a test that expects {true, "ok", 0} also proves that no number
    // was passed on.
    bool operator==(const BoardTold&) const = default;
};

// GoogleTest prints values through this operator when a comparison fails; without it the message
// would show raw bytes.
inline std::ostream& operator<<(std::ostream& out, const BoardTold& told) {
    return out << "{" << told.success << ", \"" << told.text << "\", " << told.number << "}";
}

// The back-end fixture with the tours, language, dashboard and leaderboard connectors; every slot
// records into _told; the media base address is "https://media.test/".
class BoardsFixture : public BackendFixture {
protected:
    static inline const std::string Media = "https://media.test/";

    // The base set-up has to come first, since the bindings below go into _container. The slots
    // come last because they are members of the resolved handlers.
    void SetUp() override {
        BackendFixture::SetUp();
        CloudFolders::Configure(Media, "1.0.0");
        _container.BindSingle<ToursData>();
        _container.BindSingle<LeaderboardsData>();
        _container.BindSingle<DashboardData>();
        _container.BindSingle<DashbordLeaderboardData>();
        _container.BindSingle<ToursHandler>();
        _container.BindSingle<LanguagesHandler>();
        _container.BindSingle<DashboardHandler>();
        _container.BindSingle<LeaderboardsHandler>();
        _tours = _container.Resolve<ToursData>();
        _boards = _container.Resolve<LeaderboardsData>();
        _dashboard = _container.Resolve<DashboardData>();
        _lifetime = _container.Resolve<DashbordLeaderboardData>();
        _toursHandler = _container.Resolve<ToursHandler>();
        _languages = _container.Resolve<LanguagesHandler>();
        _dashboardHandler = _container.Resolve<DashboardHandler>();
        _leaderboards = _container.Resolve<LeaderboardsHandler>();

        // Shared by the slots that take only a flag and a text; the number stays 0.
        auto text = [this](bool success, const std::string& text) { _told.push_back({success, text, 0}); };
        _toursHandler->OnGetToursListResponse = text;
        _toursHandler->OnGetTourRoutineResponse = text;
        // This slot gives an id and no text, so the id goes into number and text stays empty.
        _toursHandler->OnGetLastTourStopResponse = [this](bool success, int tourId) {
            _told.push_back({success, "", tourId});
        };
        _languages->OnSetLanguageResponse = text;
        _dashboardHandler->OnGetDashboardReceived = text;
        // The row count of the history page lands in number.
        _dashboardHandler->OnGetHistoryReceived = [this](bool success, const std::string& message, int rows) {
            _told.push_back({success, message, rows});
        };
        _dashboardHandler->OnHighestConsecutiveDaysReceived = text;
        _dashboardHandler->OnGetLifeTimeDataReceived = text;
        _leaderboards->OnGetTopTenResponse = text;
        _leaderboards->OnLeaderboardCategoriesResponse = text;
        _leaderboards->OnGetTopTenLeaderbordByFilterResponse = text;
    }

    // Answers the request, runs it and gives what its slot was told.
    std::vector<BoardTold> Run(const std::string& method, const std::string& path, const std::string& body,
                          const std::function<void()>& send) {
        RouteJson(method, path, body);
        // Cleared before the send, so a slot that answers inside the call itself is still
        // recorded.
        _told.clear();
        send();
        Settle();
        return _told;
    }

    // With only a day this is its midnight; 2 March 2026 with 10h and 5min gives 10:05:00 on that
    // day.
    static std::chrono::sys_seconds At(std::chrono::year_month_day day, std::chrono::seconds time = {}) {
        return std::chrono::sys_days{day} + time;
    }

    std::shared_ptr<ToursData> _tours;
    std::shared_ptr<LeaderboardsData> _boards;
    std::shared_ptr<DashboardData> _dashboard;
    std::shared_ptr<DashbordLeaderboardData> _lifetime;
    std::shared_ptr<ToursHandler> _toursHandler;
    std::shared_ptr<LanguagesHandler> _languages;
    std::shared_ptr<DashboardHandler> _dashboardHandler;
    std::shared_ptr<LeaderboardsHandler> _leaderboards;
    std::vector<BoardTold> _told;
};
