#pragma once
#include "backend/ConnectorBase.h"

#include <functional>
#include <memory>
#include <string>

struct BadgesData;

// The user's stretching goal: read, create (falling back to an update) and update.
class GoalHandler : public ConnectorBase {
public:
    using GoalCallback = std::function<void(bool success, const std::string& message)>;

    void Construct(platform::DiContainer& container);
    // Start-up step: nothing to do.
    void Initialize() {}

    // GET "api/goals/get" into GoalData.
    void Get();
    // POST "api/goals/add" with GoalData after setting the three choices; any error falls back to UpdateGoal.
    void CreateOrUpdate(int frequency, int time, int days);
    // POST "api/goals/update" with the current GoalData.
    void UpdateGoal();

    GoalCallback OnGetGoalResponse;
    GoalCallback OnCreateOrUpdateResponse;

private:
    void Query(const Attempt& attempt);
    void Update(const Attempt& attempt);
    void OnGetAnswer(const Answer& answer, const Attempt& attempt);
    void OnCreateAnswer(const Answer& answer);
    void OnUpdateAnswer(const Answer& answer, const Attempt& attempt);
    void TellGet(bool success, const std::string& message);
    void TellCreateOrUpdate(bool success, const std::string& message);

    // The shared GoalData is the base's _goalData.
    std::shared_ptr<BadgesData> _badgesData;
};
