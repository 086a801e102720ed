#pragma once
#include "backend/ConnectorBase.h"

#include <functional>
#include <memory>
#include <string>

struct LeaderboardsData;

// The streak leaderboard, the streak categories and the filtered leaderboard with the user's old and new
// place. Its services carry their failures under "errors"; the slots get the answer's JSON text.
class LeaderboardsHandler : public ConnectorBase {
public:
    using LeaderboardCallback = std::function<void(bool success, const std::string& json)>;

    void Construct(platform::DiContainer& container);

    void GetTopTen();
    void GetLeaderboardCategories();
    // type 1 days, 2 minutes, 3 workouts; period 1 week, 2 month, 3 year; date "yyyy-MM-dd HH:mm:ss".
    void GetTopTenLeaderbordByFilter(int type, int period, const std::string& date);

    LeaderboardCallback OnGetTopTenResponse;
    LeaderboardCallback OnLeaderboardCategoriesResponse;
    LeaderboardCallback OnGetTopTenLeaderbordByFilterResponse;

private:
    void OnTopTenAnswer(const Answer& answer);
    void OnCategoriesAnswer(const Answer& answer);
    void OnFilteredAnswer(const Answer& answer);

    std::shared_ptr<LeaderboardsData> _leaderboardsData;
    // Counts the filtered requests: only the answer to the latest one is read, a late answer to an
    // earlier one is dropped (the one slot would otherwise draw it over the newer board).
    int _filterGeneration = 0;
};
