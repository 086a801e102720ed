#pragma once
#include "backend/ConnectorBase.h"
#include "backend/PendingHistories.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct BadgesData;
struct CustomizeRoutineData;
struct RoutineCategoriesData;
struct RoutineData;
class IAnalyticsEvents;

// Everything about routines: the routine request built from the customisation (and the first routine
// after onboarding), the history upload and its re-send, the stretching status, the pre-routine audio,
// the pose list, friends' progress, the background, the routine categories, the time zone and the test flag.
class RoutineHandler : public ConnectorBase {
public:
    using RoutineCallback = std::function<void(bool success, const std::string& text, const std::string& error)>;
    using HistoryCallback = std::function<void(const std::string& status, int consecutiveDays, int consecutiveWeek,
                                               int challengePoints, int totalPoints, int time)>;
    using StatusCallback = std::function<void(bool success, const std::string& message)>;
    using PreAudioCallback =
        std::function<void(const std::string& audio, const std::string& text, const std::string& prepText,
                           const std::string& prepAudio, const std::string& wallText, const std::string& wallAudio)>;
    using TimezoneCallback = std::function<void(bool onboardingSeen)>;
    using TestCallback = std::function<void(const std::string& message)>;

    // The routine requests' failure when the answer holds neither an error nor a routine to play.
    static inline const std::string ServerMaintenance = "ErrorPopup/ServerMaintenance";
    static inline const std::string TestRequestSent = "Request sent. Wait...";
    // The history error that the back end sends for a history it already has.
    static inline const std::string HistoryAlreadySent = "822";

    void Construct(platform::DiContainer& container);
    // Start-up step (also called by the routine screen).
    void Initialize();

    void GetRoutine(int minutes, int routineId, int repeatOnce, int fastPacedInstructions, int sportId, int version,
                    int routineChooseId, int dalmo);
    void GetFirstRoutine(int minutes, int stretchingStyle, int version);

    // Re-sends a pending history; without one, tells OnHistoryResponse at once with the last status and zeros.
    void CheckIfHistryIsSent();
    // data1 the routine id, data2 the poses completed, data3 the pose seconds joined by ";", progressTime the
    // seconds played. Stores the pending history and sends it; does nothing without routine id or pose count.
    void UpdateHistory(const std::string& data1, const std::string& data2, const std::string& data3,
                       int progressTime);
    void SendHistory(int routineId, int poseNum, int time, const std::vector<float>& poseTimes);
    // A new run is about to write its recovery record: a history still pending there is kept with
    // the others for the next start instead of being replaced.
    void KeepPendingHistory();

    void SendRoutineStarted(int minutes);
    void SendRoutineStopped();
    void GetPreRoutineAudio();
    void GetAllPoses();
    void GetChallengeFriendsProgress();
    void GetBackground();
    void GetRoutineCategories();
    void UpdateTimezone();
    void SetTestFlag(int flag, int mapId, int appVersion);

    // The body of the last routine answer, handed to playback by the routine screen.
    std::string jdata;
    bool hasdata = false;
    std::string testClickStatus;
    std::string histStatus;
    // Whether the last history answer told took the history: the back end has it, it is pending no more.
    bool historyTaken = false;

    RoutineCallback OnGetRoutineResponse;
    RoutineCallback OnGetFirstRoutineResponse;
    HistoryCallback OnHistoryResponse;
    StatusCallback OnSendRoutineStartedResponse;
    StatusCallback OnSendRoutineStoppedResponse;
    PreAudioCallback OnPreAudioResponse;
    StatusCallback OnGetAllPosesResponse;
    StatusCallback OnChallengeFriendsProgressResponse;
    StatusCallback OnGetBackgroundResponse;
    StatusCallback OnGetRoutineCategoriesResponse;
    TimezoneCallback OnUpdateTimezoneResponse;
    TestCallback OnTestResponse;

private:
    void SendRoutineRequest(const std::string& path, const std::string& body, RoutineCallback RoutineHandler::*slot,
                            const Attempt& attempt, std::function<void(const Attempt&)> repeat);
    void OnRoutineAnswer(const Answer& answer, RoutineCallback RoutineHandler::*slot, const Attempt& attempt,
                         const std::function<void(const Attempt&)>& repeat);
    // What a history answer tells the slot.
    struct HistoryPoints {
        int ConsecutiveDays = 0, ConsecutiveWeek = 0, ChallengePoints = 0, TotalPoints = 0, Time = 0;
    };
    using HistoryAnswered = std::function<void(const std::optional<HistoryPoints>& told)>;
    // Posts the history; then learns whether the answer is told, and with what.
    void Upload(const PendingHistory& history, HistoryAnswered then);
    void PostHistory(const PendingHistory& history, int routineId, int poseNum, const std::vector<float>& poseTimes,
                     HistoryAnswered then);
    // Deletes the history only when the back end took it; nothing for an answer that is not told.
    std::optional<HistoryPoints> OnHistoryAnswer(const Answer& answer, const PendingHistory& history);
    // Sends the pending histories one after the other, each once, and tells the slot once at the end.
    void SendInTurn(std::vector<PendingHistory> histories, std::size_t next, std::optional<HistoryPoints> told);
    void TellHistory(const HistoryPoints& points);
    void TellHistory(int consecutiveDays, int consecutiveWeek, int challengePoints, int totalPoints, int time);
    void OnStretchingStatusAnswer(const Answer& answer, StatusCallback RoutineHandler::*slot);
    // The head of the friends and background answers: an error is reported and told with the answer's
    // message, a lost answer told as a failed connection. True when the payload may be read.
    bool StatusPayloadReady(const Answer& answer, StatusCallback RoutineHandler::*slot);
    void Tell(StatusCallback RoutineHandler::*slot, bool success, const std::string& message);
    platform::HttpHeaders JsonHeaders() const;

    std::shared_ptr<RoutineData> _routineData;
    std::shared_ptr<CustomizeRoutineData> _customizeRoutineData;
    std::shared_ptr<BadgesData> _badgesData;
    std::shared_ptr<RoutineCategoriesData> _routineCategoriesData;
    std::shared_ptr<IAnalyticsEvents> _analytics;
};
