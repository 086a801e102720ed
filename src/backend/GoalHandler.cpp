/*
 * Reads, creates and updates the user's goal through the back end, with the shared _goalData
 * serving both as the request body and as the place where a read goal lands. Answer callbacks
 * first check for a signed-out session, then tell one of two slots, one for reading and one shared
 * by creation and update. Reading and updating carry an Attempt so that they can be repeated after
 * a wait for a new token; creation carries none and turns to the update on an error. Construct has
 * to run first, because the creation answer writes to _badgesData.
 */
#include "backend/GoalHandler.h"

#include "backend/BadgesData.h"
#include "backend/GoalData.h"
#include "platform/wiring/DiContainer.h"
#include "platform/base/JsonRecord.h"

void GoalHandler::Construct(platform::DiContainer& container) {
    ConnectorBase::Construct(container);
    _badgesData = container.Resolve<BadgesData>();
}

void GoalHandler::TellGet(bool success, const std::string& message) {
    // An empty std::function throws when called, so an unset slot is skipped.
    if (OnGetGoalResponse) OnGetGoalResponse(success, message);
}

void GoalHandler::TellCreateOrUpdate(bool success, const std::string& message) {
    if (OnCreateOrUpdateResponse) OnCreateOrUpdateResponse(success, message);
}

// ---- query ----

void GoalHandler::Get() { Query(FirstAttempt()); }

void GoalHandler::Query(const Attempt& attempt) {
    SendGet("api/goals/get", AuthorizedHeaders(),
                       [this, attempt](const Answer& answer) { OnGetAnswer(answer, attempt); });
}

void GoalHandler::OnGetAnswer(const Answer& answer, const Attempt& attempt) {
    if (LoggedOutOnUnauthorized(answer)) return;
    const std::string message = answer.Message();
    if (answer.HasError()) {
        const std::string error = answer.Error();
        SendLog(error);
        // When this returns true the outcome belongs to the two callbacks, so returning here keeps
        // the slot from being told twice. When it returns false, the same answer is read on below.
        if (WaitForNewToken(
                error, attempt, [this] { Query(RepeatAttempt()); },
                [this] { TellGet(false, ConnectionFailedMessage); }))
            return;
    }
    // An empty answer ends here, untold, like the other reads inside a missing payload.
    const platform::JsonNode goal = answer.Root["goal"];
    // Tested before the first write, so an answer without this value leaves the goal already held
    // untouched.
    if (goal["time_by_day"].AsString().empty()) {
        TellGet(false, message);
        return;
    }
    GoalData& data = *_goalData;
    data.stretch_status = goal["stretch_status"].AsInt();
    data.time_by_day = goal["time_by_day"].AsInt();
    data.days_per_week = goal["days_per_week"].AsInt();
    data.set_goal = goal["set_goal"].AsInt();
    data.current_minutes = goal["current_minutes"].AsInt();
    data.goal_reached = goal["goal_reached"].AsDouble();
    TellGet(true, "");
}

// ---- creation ----

void GoalHandler::CreateOrUpdate(int frequency, int time, int days) {
    // The choices enter the shared goal before anything is sent and stay there on failure. The
    // fallback in OnCreateAnswer depends on this: UpdateGoal takes no arguments and serializes
    // this same object.
    _goalData->stretch_status = frequency;
    _goalData->time_by_day = time;
    _goalData->days_per_week = days;
    platform::HttpHeaders headers = AuthorizedHeaders();
    headers["Content-Type"] = "application/json";
    SendPost("api/goals/add", platform::ToJson(*_goalData), headers, [this](const Answer& answer) { OnCreateAnswer(answer); });
}

void GoalHandler::OnCreateAnswer(const Answer& answer) {
    if (LoggedOutOnUnauthorized(answer)) return;
    if (answer.IsUnreadable()) {
        TellCreateOrUpdate(false, ConnectionFailedMessage);
        return;
    }
    if (answer.HasError()) {
        // The goal exists already (or could not be made): update it instead; that answer tells the slot.
        UpdateGoal();
        return;
    }
    // Cleared even when no badge came, so after a successful creation the list holds one badge or
    // none.
    _badgesData->WonBadges.clear();
    const platform::JsonNode badge = answer.Root["badge"];
    if (badge.IsObject()) {
        Badge won;
        won.Id = badge["badge_id"].AsInt();
        won.Title = badge["title"].AsString();
        won.Description = badge["description"].AsString();
        won.ImagePath = badge["image"].AsString();
        _badgesData->WonBadges.push_back(std::move(won));
    }
    TellCreateOrUpdate(true, answer.Message());
}

// ---- update ----

void GoalHandler::UpdateGoal() { Update(FirstAttempt()); }

void GoalHandler::Update(const Attempt& attempt) {
    // The body is built anew on each call, so a repeat sends the goal as it stands then.
    SendPost("api/goals/update", platform::ToJson(*_goalData), AuthorizedHeaders(),
         [this, attempt](const Answer& answer) { OnUpdateAnswer(answer, attempt); });
}

void GoalHandler::OnUpdateAnswer(const Answer& answer, const Attempt& attempt) {
    if (LoggedOutOnUnauthorized(answer)) return;
    if (answer.IsUnreadable()) {
        TellCreateOrUpdate(false, ConnectionFailedMessage);
        return;
    }
    const std::string message = answer.Message();
    const bool hasError = answer.HasError();
    if (hasError) {
        const std::string error = answer.Error();
        SendLog(error);
        if (WaitForNewToken(
                error, attempt, [this] { Update(RepeatAttempt()); },
                [this] { TellCreateOrUpdate(false, ConnectionFailedMessage); }))
            return;
    }
    // An error that started no token wait also arrives here and is told as a failure with the back
    // end's message.
    TellCreateOrUpdate(!hasError, message);
}
