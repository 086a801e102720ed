/*
 * Sends the routine requests to the back end, turns their answers into shared records and tells
 * the screens through callback slots. Answer lambdas store the data before they call a slot, so a
 * listener can read it at once. Construct has to come before the requests, because the shared
 * records are dereferenced without a check. A played history takes the longest path: it passes
 * through Upload and PostHistory, then OnHistoryAnswer decides whether the back end has it, and
 * until then it stays pending. Slots are looked up when an answer arrives, and an empty one is
 * skipped.
 */
#include "backend/RoutineHandler.h"

#include "backend/BadgesData.h"
#include "backend/CustomizeRoutineData.h"
#include "backend/HttpData.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/RoutineAnswerReader.h"
#include "backend/RoutineCategoriesData.h"
#include "backend/RoutineData.h"
#include "backend/RoutineRecords.h"
#include "backend/RoutineRequestBuilder.h"
#include "motion/model/HeaderCollection.h"
#include "platform/base/Clock.h"
#include "platform/wiring/DiContainer.h"
#include "platform/base/JsonRecord.h"
#include "platform/locale/Localization.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/services/Services.h"
#include "platform/base/Url.h"
#include "shell/model/InvariantNumber.h"
#include "shell/model/Languages.h"
#include "shell/model/Strings.h"

#include <chrono>
#include <exception>

using platform::JsonNode;
using platform::Log;
using platform::PlayerPrefs;

namespace {

// Gives PostHistory a start time in every case: the stored one if present, otherwise the current
// moment, written as local time or UTC depending on the flag. The flag has no effect on a stored
// time, so the caller must pass the matching field.
std::string TimeOrNow(const std::optional<RoundTripTime>& time, bool local) {
    if (time) return time->Format();
    Log::Warning("History without a start time: sent with the current time");
    auto now = platform::Clock::UtcNow();
    // The cast drops any seconds beyond whole minutes: an offset of 19800 seconds becomes 330
    // minutes, or 5 hours 30.
    auto offset = std::chrono::duration_cast<std::chrono::minutes>(
        std::chrono::seconds(platform::Services::TimeZone().UtcOffsetSeconds()));
    return (local ? RoundTripTime::FromLocal(now, offset) : RoundTripTime::FromUtc(now)).Format();
}

// The start times of the run, as the history re-send reads them.
void SetStartTimes(RoutineData& routine, const PendingHistory& history) {
    // A text that does not parse leaves the shared value as it was, so a failed parse never turns
    // a known start into an absent one.
    if (auto start = RoundTripTime::Parse(history.StartRoutineDateTime)) routine.StartDateOfRoutine = start;
    // Despite its doubled name, this field holds the local start time.
    if (auto start = RoundTripTime::Parse(history.StartRoutineDateTimeStartRoutineDateTimeLocal))
        routine.StartDateOfRoutineLocal = start;
}

// Upload dereferences both parse results without a test, so a history must pass here before it is
// queued. Only the presence of a number counts, not its value: a pose count of 0 is sendable.
bool Sendable(const PendingHistory& history) {
    return InvariantNumber::ParseInt(history.PoseData1) && InvariantNumber::ParseInt(history.PoseData2);
}

} // namespace

void RoutineHandler::Construct(platform::DiContainer& container) {
    ConnectorBase::Construct(container);
    _routineData = container.Resolve<RoutineData>();
    _customizeRoutineData = container.Resolve<CustomizeRoutineData>();
    _badgesData = container.Resolve<BadgesData>();
    _routineCategoriesData = container.Resolve<RoutineCategoriesData>();
    // Analytics is optional: PostHistory tests this pointer before use, while the records resolved
    // above are used untested.
    _analytics = container.TryResolve<IAnalyticsEvents>();
}

// Resets only the text of the test request. The last routine answer and the history status stay,
// so a screen can call this again without losing them.
void RoutineHandler::Initialize() { testClickStatus.clear(); }

platform::HttpHeaders RoutineHandler::JsonHeaders() const {
    platform::HttpHeaders headers = AuthorizedHeaders();
    headers["Content-Type"] = "application/json";
    return headers;
}

// ---- routine requests ----

void RoutineHandler::GetRoutine(int minutes, int routineId, int repeatOnce, int fastPacedInstructions, int sportId,
                                int version, int routineChooseId, int dalmo) {
    std::string body;
    // Building the body may throw. The error is logged and the call ends here, with no request
    // sent and no slot told.
    try {
        body = platform::ToJson(RoutineRequestBuilder::Routine(*_customizeRoutineData, minutes, routineId, repeatOnce,
                                                               fastPacedInstructions, sportId, version,
                                                               routineChooseId, dalmo, Languages::GetLanguageIndex()));
    } catch (const std::exception& error) {
        Log::Error(std::string("Routine request not sent: ") + error.what());
        return;
    }
    // The body is captured by value, so the repeat sends the same request even if the
    // customisation has changed meanwhile. It passes nullptr as its own repeat, which limits a
    // request to two attempts: a token error on the second one goes straight to the slot.
    auto repeat = [this, body](const Attempt& attempt) {
        SendRoutineRequest("api/routines/get_new", body, &RoutineHandler::OnGetRoutineResponse, attempt, nullptr);
    };
    SendRoutineRequest("api/routines/get_new", body, &RoutineHandler::OnGetRoutineResponse, FirstAttempt(), repeat);
}

// Takes the same path as GetRoutine, including the single repeat, but with its own address and
// slot, and without reading the customisation record.
void RoutineHandler::GetFirstRoutine(int minutes, int stretchingStyle, int version) {
    std::string body;
    try {
        body = platform::ToJson(
            RoutineRequestBuilder::FirstRoutine(minutes, stretchingStyle, version, Languages::GetLanguageIndex()));
    } catch (const std::exception& error) {
        Log::Error(std::string("First routine request not sent: ") + error.what());
        return;
    }
    // As in GetRoutine, the copied body outlives this call and the nullptr stops a third attempt.
    auto repeat = [this, body](const Attempt& attempt) {
        SendRoutineRequest("api/routines/get_new_onboarding", body, &RoutineHandler::OnGetFirstRoutineResponse, attempt,
                           nullptr);
    };
    SendRoutineRequest("api/routines/get_new_onboarding", body, &RoutineHandler::OnGetFirstRoutineResponse,
                       FirstAttempt(), repeat);
}

// The slot is a pointer to a member, not a copy of the callback, so a listener set while the
// request is under way is the one that gets told.
void RoutineHandler::SendRoutineRequest(const std::string& path, const std::string& body,
                                        RoutineCallback RoutineHandler::*slot, const Attempt& attempt,
                                        std::function<void(const Attempt&)> repeat) {
    // The headers are built on each send, so a repeat after a token change does not reuse those of
    // the first attempt.
    SendPost(path, body, JsonHeaders(), [this, slot, attempt, repeat](const Answer& answer) {
        OnRoutineAnswer(answer, slot, attempt, repeat);
    });
}

void RoutineHandler::OnRoutineAnswer(const Answer& answer, RoutineCallback RoutineHandler::*slot,
                                     const Attempt& attempt, const std::function<void(const Attempt&)>& repeat) {
    // When this returns true the handling is over: no data is stored and the slot is not told.
    if (LoggedOutOnUnauthorized(answer)) return;
    auto tell = [this, slot](bool success, const std::string& text, const std::string& error) {
        if (this->*slot) (this->*slot)(success, text, error);
    };
    if (answer.HasError()) {
        const std::string error = answer.Error();
        SendLog(error);
        // A true result means the wait has taken over: later either the repeat runs or the slot
        // hears of the failure. Returning at once keeps the slot from being told twice. A null
        // repeat skips the wait, so the error is told directly. The token is read inside the
        // lambda, when the repeat starts, because the value at this point is the one that was
        // refused.
        if (repeat && WaitForNewToken(
                          error, attempt, [this, repeat] { repeat(Attempt{_httpData->Token, true}); },
                          [tell] { tell(false, "", ServerMaintenance); }))
            return;
        // The body is kept for a failed answer too, so hasdata means that an answer was stored,
        // not that it can be played.
        jdata = answer.Body;
        hasdata = true;
        tell(false, answer.Message(), error);
        return;
    }
    jdata = answer.Body;
    hasdata = true;
    // A routine that playback would refuse is no success either: the screen offers its retry instead.
    auto header = HeaderCollection::ReadShared(answer.Body, &answer.Root);
    // Either a missing message or an unplayable routine ends in the same failure, but only the
    // second is logged. FillRoutine is not reached, so the shared routine fields keep their
    // earlier values.
    if (!answer.HasValue("message") || !header->IsPlayable()) {
        if (answer.HasValue("message")) Log::Warning("Routine answer without a routine to play: " + header->NothingToPlay());
        tell(false, "", ServerMaintenance);
        return;
    }
    // The shared record is filled before the slot is told, since a listener may start reading it
    // inside the callback.
    RoutineAnswerReader::FillRoutine(answer.Root, answer.Body, *_routineData);
    tell(true, answer.Body, "");
}

// ---- history ----

void RoutineHandler::CheckIfHistryIsSent() {
    std::vector<PendingHistory> histories;
    // Sorts the pending histories into those that can be sent and those to drop. A record is moved
    // only once it has passed the test, so the one given to Remove is still whole.
    for (PendingHistory& history : PendingHistories::All()) {
        if (Sendable(history)) {
            histories.push_back(std::move(history));
            continue;
        }
        // It could never be sent; keeping it would only repeat this at every start.
        Log::Warning("Pending history is unreadable and is dropped");
        PendingHistories::Remove(history);
    }
    if (histories.empty()) {
        // With nothing to send there will be no answer, so the slot is told here to let the
        // screens go on.
        TellHistory(0, 0, 0, 0, 0);
        return;
    }
    SendInTurn(std::move(histories), 0, std::nullopt);
}

// Works as a loop made of callbacks: each step uploads one history and its answer starts the next,
// so two are never under way in the same run. A history that fails is not tried again within the
// run.
void RoutineHandler::SendInTurn(std::vector<PendingHistory> histories, std::size_t next,
                                std::optional<HistoryPoints> told) {
    if (next >= histories.size()) {
        // The screens go on from this slot: told once, with the last answer that could be told.
        if (told) TellHistory(*told);
        return;
    }
    // Copied out because the list moves into the callback below while Upload still needs this
    // record.
    const PendingHistory history = histories[next];
    // Must come before Upload: PostHistory takes the start times from the shared routine record,
    // not from the history it is given.
    SetStartTimes(*_routineData, history);
    // The lambda is mutable so that it can move the list on to the next step instead of copying
    // it. The list is gone after that, so the callback may run only once.
    Upload(history, [this, histories = std::move(histories), next, told](const std::optional<HistoryPoints>& answer) mutable {
        // An answer that is not to be told keeps the previous result. With three histories
        // answered by points A, nothing and points B, the value carried on is A, A and then B, and
        // the slot hears B once.
        SendInTurn(std::move(histories), next + 1, answer ? answer : told);
    });
}

void RoutineHandler::KeepPendingHistory() { PendingHistories::SetRecordedAside(); }

void RoutineHandler::UpdateHistory(const std::string& data1, const std::string& data2, const std::string& data3,
                                   int progressTime) {
    // The same test as Sendable, needed because this path also ends in the unchecked dereferences
    // of Upload.
    if (!InvariantNumber::ParseInt(data1) || !InvariantNumber::ParseInt(data2)) return;
    // Stored before the request goes out, so the values do not depend on an answer ever arriving.
    PlayerPrefs::SetString(Strings::PoseData1, data1);
    PlayerPrefs::SetString(Strings::PoseData2, data2);
    PlayerPrefs::SetInt(Strings::PlayedRoutineMinutes, progressTime);
    PendingHistory history;
    history.PoseData1 = data1;
    history.PoseData2 = data2;
    history.PoseData3 = data3;
    history.PlayedRoutineMinutes = progressTime;
    // These texts belong to the pending record; the request body takes its times from the shared
    // routine record instead.
    history.StartRoutineDateTime = PlayerPrefs::GetString(Strings::StartRoutineDateTime);
    history.StartRoutineDateTimeStartRoutineDateTimeLocal = PlayerPrefs::GetString(Strings::StartRoutineDateTimeLocal);
    // Without a value the slot stays silent, as after a lost connection, a refused token or a
    // refused sign-in.
    Upload(history, [this](const std::optional<HistoryPoints>& told) {
        if (told) TellHistory(*told);
    });
}

// Precondition: both id texts parse as numbers. CheckIfHistryIsSent filters its list for this and
// UpdateHistory returns early, so a new caller has to test as well.
void RoutineHandler::Upload(const PendingHistory& history, HistoryAnswered then) {
    PostHistory(history, *InvariantNumber::ParseInt(history.PoseData1), *InvariantNumber::ParseInt(history.PoseData2),
                RoutineRequestBuilder::PoseTimes(history.PoseData3), std::move(then));
}

// Starts from numbers instead of texts and so skips Upload and its parsing. The record built here
// is not written to the preferences; it goes along so that OnHistoryAnswer can pass it to Remove.
// The pose times travel separately, which leaves PoseData3 blank.
void RoutineHandler::SendHistory(int routineId, int poseNum, int time, const std::vector<float>& poseTimes) {
    PendingHistory history;
    history.PoseData1 = std::to_string(routineId);
    history.PoseData2 = std::to_string(poseNum);
    history.PlayedRoutineMinutes = time;
    history.StartRoutineDateTime = PlayerPrefs::GetString(Strings::StartRoutineDateTime);
    PostHistory(history, routineId, poseNum, poseTimes, [this](const std::optional<HistoryPoints>& told) {
        if (told) TellHistory(*told);
    });
}

// The common end of all history uploads. It logs the analytics event on every call, so a history
// sent again at a later start is logged again.
void RoutineHandler::PostHistory(const PendingHistory& history, int routineId, int poseNum,
                                 const std::vector<float>& poseTimes, HistoryAnswered then) {
    const int time = history.PlayedRoutineMinutes;
    if (_analytics) {
        // Analytics must not cost the user a history: an exception is logged and the upload goes
        // on.
        try {
            _analytics->LogEvent("routine_progress", "minutes", time);
        } catch (const std::exception& error) {
            Log::Warning(std::string("Analytics event not logged: ") + error.what());
        }
    }
    HistData data;
    data.routine_id = routineId;
    data.poses_completed = poseNum;
    data.workout_length = time;
    data.pose_lengths = poseTimes;
    // Both times describe the start of the run. If one is absent, TimeOrNow puts the moment of
    // sending in its place, each field on its own.
    data.datetime = TimeOrNow(_routineData->StartDateOfRoutine, false);
    data.datetime_local = TimeOrNow(_routineData->StartDateOfRoutineLocal, true);
    data.timezone = OffsetTimeZone();
    data.language = Languages::GetLanguageIndex();
    // The history is captured by value because the caller's record may be gone when the answer
    // comes. The follow-up also runs when there is nothing to tell; SendInTurn depends on that to
    // reach the next history.
    SendPost("api/routines/update", platform::ToJson(data), JsonHeaders(),
             [this, history, then = std::move(then)](const Answer& answer) {
                 const auto told = OnHistoryAnswer(answer, history);
                 if (then) then(told);
             });
}

// Has three outcomes. No value means untold and still pending; zero points mean refused, told and
// still pending; points read from the answer mean taken, told and removed. The checks run from the
// least usable answer to the most usable, so the status and the badges change only for an answer
// that will be told.
std::optional<RoutineHandler::HistoryPoints> RoutineHandler::OnHistoryAnswer(const Answer& answer,
                                                                            const PendingHistory& history) {
    // Refused for the sign-in: the 401 rule, and the history stays for the next start.
    if (LoggedOutOnUnauthorized(answer)) return std::nullopt;
    // No connection, or a page that is no answer of ours: the history stays pending for the next start.
    if (answer.IsUnreadable()) return std::nullopt;
    // The upload does not refresh the token: a token error means the back end never took the
    // history, which stays pending, untold, like a lost answer.
    if (answer.HasError() && !IsValidToken(answer.Error())) {
        Log::Warning("History upload refused for its token: it stays pending");
        return std::nullopt;
    }
    bool taken = false;
    if (answer.HasError()) {
        SendLog(answer.Error());
        // An error can still mean success. If an upload arrived but its answer was lost, the next
        // try gets "822": the back end has the history, so it counts as taken and is removed. Any
        // other error leaves it pending.
        taken = answer.Root["error"].EqualsText(HistoryAlreadySent);
    } else {
        // A failing server may answer with a readable object too: only a success status takes the history.
        taken = answer.Status >= 200 && answer.Status < 300;
    }
    // Both fields are set before the slot is told, so a listener can tell a refusal with zeros
    // from a taken history that earned nothing.
    historyTaken = taken;
    histStatus = answer.Message();
    if (!taken) {
        Log::Warning("History upload refused with status " + std::to_string(answer.Status) +
                     ": it stays pending for the next start");
        // This is a value, not an absent one, so the slot is told. Within SendInTurn it also
        // replaces the points of an earlier history.
        return HistoryPoints{};
    }
    // Removed before the rest of the answer is read: a read that throws further down cannot leave
    // a taken history pending.
    PendingHistories::Remove(history);
    // Cleared for each taken history, so the list holds the badges of the latest one and does not
    // grow from answer to answer.
    _badgesData->WonBadges.clear();
    for (const JsonNode& entry : answer.Root["badges"].Elements()) {
        Badge badge;
        badge.Id = entry["id"].AsInt();
        badge.Title = entry["title"].AsString();
        badge.Description = entry["description"].AsString();
        badge.Type = entry["type"].AsInt();
        badge.ImagePath = entry["image"].AsString();
        // Status 0 stands for locked; any other number leaves the badge unlocked.
        badge.IsLocked = entry["status"].EqualsNumber(0);
        _badgesData->WonBadges.push_back(std::move(badge));
    }
    const JsonNode points = answer.Root["earned_points"];
    // The same number goes to the shared record here and to the slot as the last of the points.
    _routineData->SelectedMinutes = points["time"].AsInt();
    return HistoryPoints{points["consecutive_days"].AsInt(), points["consecutive_week"].AsInt(),
                         points["challenge"].AsInt(), answer.Root["total_calculated_points"].AsInt(),
                         points["time"].AsInt()};
}

void RoutineHandler::TellHistory(const HistoryPoints& points) {
    TellHistory(points.ConsecutiveDays, points.ConsecutiveWeek, points.ChallengePoints, points.TotalPoints, points.Time);
}

// The status text is read at the moment of telling. OnHistoryAnswer sets it only where it goes on
// to return points, so within one run of SendInTurn the status and the points come from the same
// answer.
void RoutineHandler::TellHistory(int consecutiveDays, int consecutiveWeek, int challengePoints, int totalPoints,
                                 int time) {
    if (OnHistoryResponse) OnHistoryResponse(histStatus, consecutiveDays, consecutiveWeek, challengePoints, totalPoints, time);
}

// ---- stretching status ----

void RoutineHandler::SendRoutineStarted(int minutes) {
    // Filled by position: the minutes first, then 1 for the notification.
    RoutineStretchingStatus status{minutes, 1};
    SendPost("api/routines/set_stretching_until", platform::ToJson(status), JsonHeaders(), [this](const Answer& answer) {
        OnStretchingStatusAnswer(answer, &RoutineHandler::OnSendRoutineStartedResponse);
    });
}

void RoutineHandler::SendRoutineStopped() {
    SendPost("api/routines/unset_stretching_until", "", JsonHeaders(), [this](const Answer& answer) {
        OnStretchingStatusAnswer(answer, &RoutineHandler::OnSendRoutineStoppedResponse);
    });
}

// The unreadable case comes first because such an answer has no message to pass on, so a fixed
// text is used. A readable error is logged and told with the answer's own message.
void RoutineHandler::OnStretchingStatusAnswer(const Answer& answer, StatusCallback RoutineHandler::*slot) {
    if (answer.IsUnreadable()) {
        Tell(slot, false, ConnectionFailedMessage);
        return;
    }
    const bool hasError = answer.HasError();
    if (hasError) SendLog(answer.Error());
    Tell(slot, !hasError, answer.Message());
}

// ---- pre-routine audio, pose list, friends, background ----

void RoutineHandler::GetPreRoutineAudio() {
    SendGet("api/pre_routine_audio", JsonHeaders(), [this](const Answer& answer) {
        if (answer.HasError()) SendLog(answer.Error());
        const JsonNode& root = answer.Root;
        // All six arguments are strings, so the compiler cannot catch a mix-up. The order is not
        // uniform: audio comes before text in the first and last thirds the other way round, as
        // the prep and wall texts precede their audio.
        if (OnPreAudioResponse)
            OnPreAudioResponse(root["audio"].AsString(), root["text"].AsString(), root["prep_text"].AsString(),
                               root["prep_audio"].AsString(), root["wall_text"].AsString(),
                               root["wall_audio"].AsString());
    });
}

void RoutineHandler::GetAllPoses() {
    SendGet("api/routines/pose_list", AuthorizedHeaders(), [this](const Answer& answer) {
        if (LoggedOutOnUnauthorized(answer)) return;
        auto tell = [this](bool success, const std::string& message) {
            if (OnGetAllPosesResponse) OnGetAllPosesResponse(success, message);
        };
        // A good answer is an array at its root, so an error is recognised by a text under "error"
        // before the shape is checked.
        if (answer.Root["error"].IsString()) {
            SendLog(answer.Error());
            tell(false, answer.Message());
            return;
        }
        // Anything that is not an array is told as a failed connection, even if a status came
        // back. The filters read earlier stay untouched.
        if (answer.Status == 0 || !answer.Root.IsArray()) {
            tell(false, ConnectionFailedMessage);
            return;
        }
        // The translation is passed in as a function, so the reader needs no access to the
        // localisation itself.
        RoutineAnswerReader::ReadPoseList(answer.Root, _customizeRoutineData->PoseData,
                                          [](const std::string& key) { return platform::Localization::Get(key); });
        tell(true, "");
    });
}

// Serves all slots of this callback type. The test asks whether a listener is set, as calling an
// empty std::function would throw.
void RoutineHandler::Tell(StatusCallback RoutineHandler::*slot, bool success, const std::string& message) {
    if (this->*slot) (this->*slot)(success, message);
}

// On false the slot has already been told, so the caller must return without telling it again.
bool RoutineHandler::StatusPayloadReady(const Answer& answer, StatusCallback RoutineHandler::*slot) {
    if (answer.HasError()) {
        SendLog(answer.Error());
        Tell(slot, false, answer.Message());
        return false;
    }
    if (answer.IsUnreadable()) {
        Tell(slot, false, ConnectionFailedMessage);
        return false;
    }
    return true;
}

void RoutineHandler::GetChallengeFriendsProgress() {
    SendGet("api/routines/challenge_friends_progress", JsonHeaders(), [this](const Answer& answer) {
        // A lost poll keeps the friends shown; the next one replaces them as a whole.
        if (!StatusPayloadReady(answer, &RoutineHandler::OnChallengeFriendsProgressResponse)) return;
        // These entries hold ids and progress but no names or pictures, so a listener has to match
        // them by UserId to show either.
        _routineData->ChallengeOpponents = RoutineAnswerReader::ProgressFriends(answer.Root["friends"]);
        Tell(&RoutineHandler::OnChallengeFriendsProgressResponse, true, answer.Message());
    });
}

void RoutineHandler::GetBackground() {
    SendGet("api/routine_backgrounds/get_scene", JsonHeaders(), [this](const Answer& answer) {
        if (!StatusPayloadReady(answer, &RoutineHandler::OnGetBackgroundResponse)) return;
        // Stored before the slot is told; a failed answer returns above and keeps the earlier
        // scene.
        _routineData->ChristmasScene = answer.Root["scene"].AsInt();
        Tell(&RoutineHandler::OnGetBackgroundResponse, true, answer.Message());
    });
}

// ---- categories, time zone, test flag ----

void RoutineHandler::GetRoutineCategories() {
    const std::string query = platform::Url::Query()
                                  .Add("language", Languages::GetLanguageIndex())
                                  .Add("splits_allowed", "True")
                                  .ToString();
    SendGet("api/sport/nine_sports" + query, JsonHeaders(), [this](const Answer& answer) {
        // No connection keeps the categories read before.
        if (answer.Status == 0) {
            if (OnGetRoutineCategoriesResponse) OnGetRoutineCategoriesResponse(false, ConnectionFailedMessage);
            return;
        }
        // Any answer with a status replaces the old list, even with an empty one. The slot then
        // gets false with an empty message, which sets "no categories" apart from the connection
        // failure above.
        _routineCategoriesData->Categories = RoutineAnswerReader::Categories(answer.Root);
        if (OnGetRoutineCategoriesResponse)
            OnGetRoutineCategoriesResponse(!_routineCategoriesData->Categories.empty(), "");
    });
}

void RoutineHandler::UpdateTimezone() {
    UpdateTimezoneData data{OffsetTimeZone()};
    SendPost("api/users/update_timezone", platform::ToJson(data), JsonHeaders(), [this](const Answer& answer) {
        // Without an answer nothing is known about the onboarding; a false here would send the user back to it.
        if (answer.IsUnreadable()) return;
        // The answer to the time zone update also carries the onboarding state, and that is all
        // the slot receives.
        if (OnUpdateTimezoneResponse) OnUpdateTimezoneResponse(answer.Root["onboardingscreen_seen"].AsBool());
    });
}

void RoutineHandler::SetTestFlag(int flag, int mapId, int appVersion) {
    TestData data{flag, mapId, appVersion};
    // Set before sending, so the waiting text cannot overwrite an answer that has already come in.
    testClickStatus = TestRequestSent;
    SendPost("api/routines/set_test", platform::ToJson(data), JsonHeaders(), [this](const Answer& answer) {
        // Success and failure are not told apart here: the answer's message replaces the waiting
        // text in both cases.
        testClickStatus = answer.Message();
        if (OnTestResponse) OnTestResponse(testClickStatus);
    });
}
