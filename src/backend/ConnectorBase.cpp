/*
 * Carries the request cycle the connectors share: build headers, send, and sort out failures
 * before a handler reads the payload. An answer is passed on only while its connector lives; then
 * 401s, unreadable answers and reported errors are filtered out. Requests refused for their token
 * wait in a queue until one refresh brings a new token, and are then repeated. A session number,
 * raised whenever the waiting requests are dropped for a logout, marks older requests as outdated.
 * Construct has to run before any request, since the shared data it resolves is used unchecked.
 */
#include "backend/ConnectorBase.h"

#include "backend/AnswerLimits.h"
#include "backend/AnswerParser.h"
#include "backend/AccountTypeData.h"
#include "backend/GoalData.h"
#include "backend/GoalHandler.h"
#include "backend/HttpData.h"
#include "backend/ProfileData.h"
#include "backend/SessionRecords.h"
#include "platform/base/Clock.h"
#include "platform/wiring/DiContainer.h"
#include "platform/net/HttpClient.h"
#include "platform/base/JsonHandlingEnded.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SecureStore.h"
#include "platform/services/Services.h"
#include "shell/model/Strings.h"

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

// The key under which the "user" object carries the account type.
const char* const AccountTypeKey = "account_type";

// Erases each match and searches on from the same place. The text to remove must not be empty, or
// the loop would never end.
void ReplaceAll(std::string& text, const std::string& what) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

// "12/18/2026 00:03:25"
std::string InvariantUtcText(std::chrono::system_clock::time_point utc) {
    using namespace std::chrono;
    // Splitting at the start of the UTC day leaves a remainder below 24 hours, which hh_mm_ss then
    // breaks into its parts.
    const auto day = floor<days>(utc);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{floor<seconds>(utc - day)};
    // A four-digit year makes 19 characters plus the terminator; snprintf would cut a longer text,
    // not overrun the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return text;
}

// Reads at most maxDigits digits and leaves the position on the first character not used: "20261"
// with a limit of 4 gives 2026 and stops at the last 1. False means there was no digit at all. The
// small limits used here also keep the value within an int.
bool ReadNumber(const std::string& text, std::size_t& at, std::size_t maxDigits, int& value) {
    std::size_t start = at;
    value = 0;
    while (at < text.size() && at - start < maxDigits && text[at] >= '0' && text[at] <= '9') value = value * 10 + (text[at++] - '0');
    return at > start;
}

// The position moves only on a match.
bool Expect(const std::string& text, std::size_t& at, char separator) {
    if (at >= text.size() || text[at] != separator) return false;
    ++at;
    return true;
}

// "yyyy-MM-dd" (a time may follow), "yyyy/MM/dd" or "M/d/yyyy"; nothing for anything else or an impossible date.
std::optional<std::chrono::year_month_day> ParseCalendarDate(const std::string& text) {
    int first = 0, second = 0, third = 0;
    std::size_t at = 0;
    if (!ReadNumber(text, at, 4, first)) return std::nullopt;
    int year = 0, month = 0, day = 0;
    // Exactly four leading digits followed by a separator mean the year comes first: "2026-12-18"
    // goes this way, while "12/18/2026" stops after two digits and takes the other branch.
    if (at == 4 && at < text.size() && (text[at] == '-' || text[at] == '/')) {
        // The first separator is remembered and must come again, so "2026-12/18" is refused.
        const char separator = text[at++];
        if (!ReadNumber(text, at, 2, second) || !Expect(text, at, separator) || !ReadNumber(text, at, 2, third))
            return std::nullopt;
        // A time after the day is accepted but not checked. A third digit, as in "2026-12-181", is
        // refused.
        if (at < text.size() && text[at] != 'T' && text[at] != ' ') return std::nullopt;
        year = first, month = second, day = third;
    } else {
        // Here the text must end with the year, and month and day may have one digit: "1/2/2026"
        // is 2 January.
        if (at > 2 || !Expect(text, at, '/') || !ReadNumber(text, at, 2, second) || !Expect(text, at, '/') ||
            !ReadNumber(text, at, 4, third) || at != text.size())
            return std::nullopt;
        month = first, day = second, year = third;
    }
    std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                     std::chrono::day{static_cast<unsigned>(day)}};
    // The digits alone allow month 13 or 30 February; this test refuses them, and 29 February
    // outside leap years.
    if (!date.ok()) return std::nullopt;
    return date;
}

} // namespace

namespace {

// "Authorization" with a token after "Bearer ".
bool CarriesToken(const platform::HttpHeaders& headers) {
    // AuthorizedHeaders writes the prefix even when the token is empty, so the header's presence
    // proves nothing; there must be text after it.
    static const std::string bearer = "Bearer ";
    auto authorization = headers.find("Authorization");
    return authorization != headers.end() && authorization->second.size() > bearer.size() &&
           authorization->second.compare(0, bearer.size(), bearer) == 0;
}

} // namespace

ConnectorBase::ConnectorBase() = default;
ConnectorBase::~ConnectorBase() = default;

// The container is kept as a plain pointer for GoalConnector, so it has to outlive the connector's
// use of it.
void ConnectorBase::Construct(platform::DiContainer& container) {
    _container = &container;
    _httpData = container.Resolve<HttpData>();
    _profileData = container.Resolve<ProfileData>();
    _accountTypeData = container.Resolve<AccountTypeData>();
    _goalData = container.Resolve<GoalData>();
}

// Looked up on first use and held weakly, so this connector does not keep the goal handler alive;
// a handler that is gone is resolved again. Null before Construct.
std::shared_ptr<GoalHandler> ConnectorBase::GoalConnector() {
    if (auto handler = _goalHandler.lock()) return handler;
    if (!_container) return nullptr;
    auto handler = _container->Resolve<GoalHandler>();
    _goalHandler = handler;
    return handler;
}

// ---- request contract ----

std::string ConnectorBase::Address(const std::string& path) const { return HttpData::URL + path; }

platform::HttpHeaders ConnectorBase::AcceptHeaders() const { return {{"Accept", "application/json"}}; }

platform::HttpHeaders ConnectorBase::AuthorizedHeaders() const {
    platform::HttpHeaders headers = AcceptHeaders();
    headers["Authorization"] = "Bearer " + _httpData->Token;
    return headers;
}

// An attempt records the token and session at the time of sending. Take it before the request goes
// out, or WaitForNewToken cannot tell whether either has changed since.
ConnectorBase::Attempt ConnectorBase::FirstAttempt() const { return Attempt{_httpData->Token, false, _session}; }
ConnectorBase::Attempt ConnectorBase::RepeatAttempt() const { return Attempt{_httpData->Token, true, _session}; }

void ConnectorBase::SendPost(const std::string& path, const std::string& body, const platform::HttpHeaders& headers,
                             AnswerHandler handler) {
    auto promise = platform::HttpClient::Post(Address(path), body, headers);
    Attach(promise, path, CarriesToken(headers), std::move(handler));
}

void ConnectorBase::SendGet(const std::string& pathAndQuery, const platform::HttpHeaders& headers,
                            AnswerHandler handler) {
    auto promise = platform::HttpClient::Get(Address(pathAndQuery), headers);
    // The query is cut off because this path only names the answer in the log: "api/x?page=2"
    // becomes "api/x".
    const std::string path = pathAndQuery.substr(0, pathAndQuery.find('?'));
    Attach(promise, path, CarriesToken(headers), std::move(handler));
}

void ConnectorBase::Attach(platform::Promise<platform::HttpResponse>& promise, const std::string& path,
                           bool withToken, AnswerHandler handler) {
    // The callback holds a weak pointer to the life flag, so handlers may capture a plain this:
    // they are not run once the connector is gone. The session is copied now, at sending, so that
    // a late 401 can be matched to the sign-in it belongs to.
    promise.Then([alive = std::weak_ptr<bool>(_alive), path, withToken, handler = std::move(handler),
                  session = _session](const platform::HttpResponse& response) {
        if (!alive.lock() || !handler) return;
        AnswerParser::Read(response.Body, [alive, path, withToken, handler, session, status = response.Status](
                                              const std::string& body, const platform::JsonNode& root) {
            // The connector may be gone while a long answer was read.
            if (!alive.lock()) return;
            const Answer answer{status, body, root, session, withToken};
            // JsonHandlingEnded stops a handler midway without reaching the caller. What the
            // handler changed before that point stays changed, so handlers should read first and
            // store afterwards.
            try {
                handler(answer);
            } catch (const platform::JsonHandlingEnded&) {
                platform::Log::Info("answer of " + path + " ended: nothing to read in an empty answer");
            }
        });
    });
}

// Queued actions may run long after they were made; the wrapper turns them into nothing when the
// connector has been destroyed or the action is empty.
ConnectorBase::Action ConnectorBase::Guarded(Action action) const {
    return [alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
        if (alive.lock() && action) action();
    };
}

// ---- logout and the requests waiting for a new token ----

bool ConnectorBase::LoggedOutOnUnauthorized(const Answer& answer) {
    if (!answer.IsUnauthorized()) return false;
    // Nobody to sign out: the request asked as nobody, or the sign-in is gone already.
    if (!answer.SentWithToken || _httpData->Token.empty()) {
        platform::Log::Info("status 401 without a sign-in to end: no logout");
        return true;
    }
    // The session of the sending is passed, not the current one, so a late 401 cannot end a newer
    // sign-in.
    LogoutOnUnauthorized(answer.SentSession);
    return true;
}

// True means the payload may be read. On false the failure is already dealt with and the caller
// must just return. After a 401 the teller is not called at all, since the logout path takes over.
bool ConnectorBase::PayloadReady(const Answer& answer, const FailureTeller& failed) {
    if (LoggedOutOnUnauthorized(answer)) return false;
    if (answer.IsUnreadable()) {
        failed(ConnectionFailedMessage, "");
        return false;
    }
    if (answer.HasError()) {
        const std::string error = answer.Error();
        SendLog(error);
        failed(answer.Message(), error);
        return false;
    }
    return true;
}

// The same order of tests for services that answer with "errors". The teller gets that value as
// JSON text, so a list or an object arrives with its brackets and quotes.
bool ConnectorBase::ErrorsPayloadReady(const Answer& answer, const std::function<void(const std::string& text)>& failed) {
    if (LoggedOutOnUnauthorized(answer)) return false;
    if (answer.IsUnreadable()) {
        failed(ConnectionFailedMessage);
        return false;
    }
    if (answer.HasValue("errors")) {
        SendLog(answer.TextOf("errors"));
        failed(answer.Root["errors"].ToJson());
        return false;
    }
    return true;
}

// The queue is dropped and the session raised before the action runs, so requests the action sends
// already count as the new session. This happens even when no LogoutAction is set.
void ConnectorBase::RunLogoutAction() {
    DropWaitingRequests();
    if (LogoutAction) {
        auto logout = LogoutAction; // the action may replace itself while it runs
        logout();
    }
}

// Several requests can be refused together. If three were sent in session 5, the first 401 raises
// the session to 6, and the other two, still carrying 5, stop here instead of logging out again.
void ConnectorBase::LogoutOnUnauthorized(int sentSession) {
    if (sentSession != _session || _logoutUnderWay) {
        platform::Log::Info("status 401 joins the logout already made");
        return;
    }
    RunLogoutAction();
}

// Waiting requests are discarded without calling their failure actions. Clearing the refresh flag
// lets the next sign-in refresh again, and raising the session makes the answer of a refresh still
// on its way count for nothing.
void ConnectorBase::DropWaitingRequests() {
    _waiting.clear();
    ContinueAction = nullptr;
    _refreshing = false;
    ++_session;
}

void ConnectorBase::FailWaitingRequests() {
    // Moved out first, because a failure action may send something that joins the queue while this
    // loop runs.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& request : waiting)
        if (request.Failed) request.Failed();
}

// True means the request is taken care of and the caller must not report the error. False leaves
// the error to the caller: it is not about the token, or the request was already a repeat, which
// keeps a refused token from causing endless rounds.
bool ConnectorBase::WaitForNewToken(const std::string& error, const Attempt& attempt, Action repeat, Action failed) {
    if (IsValidToken(error) || attempt.IsRepeat) return false;
    // Sent before a logout: it is neither repeated nor reported as failed.
    if (attempt.Session != _session) return true;
    // Example: the request went out with token A and the current one is B. Its refusal concerns A,
    // so repeating with B is enough and no second refresh is needed.
    const bool tokenChangedSinceSent = !_httpData->Token.empty() && _httpData->Token != attempt.SentToken;
    if (!_refreshing && tokenChangedSinceSent) {
        // A refresh finished while this request was on its way: its new token is already here.
        Guarded(std::move(repeat))();
        return true;
    }
    // Queued before the refresh is asked for, so the answer finds it in the list. While a refresh
    // is under way RefreshToken returns at once, and all waiting requests share that one.
    _waiting.push_back({Guarded(std::move(repeat)), Guarded(std::move(failed))});
    RefreshToken();
    return true;
}

void ConnectorBase::RefreshToken() {
    if (_refreshing) return;
    _refreshing = true;
    const int session = _session;
    const RefreshTokenSend send{SignInTimeZone()};
    // Still authorised with the old token, since that is the one being exchanged.
    SendPost("api/token/refresh", platform::ToJson(send), AuthorizedHeaders(),
         [this, session](const Answer& answer) { OnRefreshTokenAnswer(answer, session); });
}

void ConnectorBase::OnRefreshTokenAnswer(const Answer& answer, int session) {
    if (session != _session) return; // signed out while the refresh was on its way
    // Cleared before any action runs, so a request refused again later can start another refresh.
    _refreshing = false;
    const platform::JsonNode token = answer.Root["token"];
    const bool hasNewToken = token.IsString() && !token.AsString().empty();
    // The token must be in place before FillAccountData, which stores it, and before the repeats,
    // which build their headers from it.
    if (hasNewToken) _httpData->Token = token.AsString();
    // A refresh answered with an error ends the sign-in; a mere lack of connection does not, and
    // only fails the waiting requests below.
    if (answer.HasError()) {
        RunLogoutAction();
        return;
    }
    if (!hasNewToken) {
        // No connection, or an answer without a token: the old token stays and nobody waits forever.
        FailWaitingRequests();
        return;
    }
    FillAccountData(answer.Root);
    // Both the queue and the follow-up action are taken out before anything runs, so whatever a
    // repeat adds is kept for the next refresh. Repeats run in the order they were queued, the
    // follow-up last.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    Action after = std::move(ContinueAction);
    ContinueAction = nullptr;
    for (auto& request : waiting)
        if (request.Repeat) request.Repeat();
    if (after) after();
}

// ---- error report and texts ----

void ConnectorBase::SendLog(const std::string& errorCode) {
    // Sent without a token and with its answer ignored, so a failing report can neither cause a
    // logout nor lead to another report.
    auto& device = platform::Services::DeviceInfo();
    LogData log;
    log.user_id = _profileData->user_id;
    log.device_info = device.DeviceModel();
    log.error_code = errorCode;
    log.os_version = device.OperatingSystem();
    log.date = InvariantUtcText(platform::Clock::UtcNow());
    SendPost("api/log", platform::ToJson(log), AcceptHeaders(), [](const Answer&) {});
}

// Turns a JSON text or list into plain words: ["a","b"] becomes a,b. The bracket pairs must go
// before the single quotes, as they would no longer match afterwards. JSON null gives an empty
// text.
std::string ConnectorBase::FormatMessage(const platform::JsonNode& node) {
    std::string text = node.ToJson();
    ReplaceAll(text, "[\"");
    ReplaceAll(text, "\"]");
    ReplaceAll(text, "\"");
    if (text == "null") return {};
    return text;
}

// Only looks for the two token errors within the text. Any other text, even an empty one, counts
// as valid, so true does not prove that the server accepted the token.
bool ConnectorBase::IsValidToken(const std::string& errorMessage) {
    return errorMessage.find("token_invalid") == std::string::npos &&
           errorMessage.find("token_expired") == std::string::npos;
}

std::string ConnectorBase::SignInTimeZone() { return platform::Services::TimeZone().ZoneIdOrOffset(); }
std::string ConnectorBase::OffsetTimeZone() { return platform::Services::TimeZone().OffsetText(); }
int ConnectorBase::OffsetHours() { return platform::Services::TimeZone().OffsetHours(); }

// ---- the signed-in user ----

void ConnectorBase::FillAccountData(const platform::JsonNode& answer) {
    ProfileData& profile = *_profileData;
    const platform::JsonNode user = answer["user"];
    // Without a user object the profile stays as it is, but the steps below still run and store
    // the current token, e-mail and id.
    if (user.IsObject()) {
        profile.user_id = user["user_id"].AsInt();
        // The texts the profile shows are kept to a length a field can show.
        profile.firstname = AnswerLimits::KeptText(user["firstname"], "first name");
        profile.lastname = AnswerLimits::KeptText(user["lastname"], "last name");
        profile.email = user["email"].AsString();
        profile.phone = AnswerLimits::KeptText(user["phone"], "phone number");
        profile.username = AnswerLimits::KeptText(user["username"], "user name");
        profile.keepmeup = user["keepmeup"].AsInt();
        profile.show_challenge_icons = user["show_challenge_icons"].AsInt();
        profile.notification = user["notification"].AsInt();
        profile.birthdate = user["birthdate"].AsString();
        // Has to follow the e-mail and birthdate lines: the check reads both from the profile.
        profile.birthdateToday = CheckForBirthday();
        profile.profilepic = user["profilepic"].AsString();
        profile.height = AnswerLimits::KeptText(user["height"], "height");
        profile.weight = AnswerLimits::KeptText(user["weight"], "weight");
        profile.gender = AnswerLimits::KeptText(user["gender"], "gender");
        profile.created_at = user["created_at"].AsString();
        profile.updated_at = user["updated_at"].AsString();
        profile.unit_type = user["unit_type"].AsString();
        _accountTypeData->AccountType = user[AccountTypeKey].AsInt();
    }

    platform::PlayerPrefs::SetString(Strings::DoneLogin, "yes");
    // A refusal is only logged. The token in memory still serves this run.
    if (!platform::SecureStore::Set(Strings::Token, _httpData->Token))
        platform::Log::Warning("the sign-in could not be kept: the secure store refused the token");
    platform::PlayerPrefs::SetString(Strings::EmailLogin, profile.email);
    platform::PlayerPrefs::SetInt(Strings::UserId, profile.user_id);

    if (platform::PlayerPrefs::HasKey(Strings::HowOften)) {
        // The questionnaire stores -1 when no frequency was chosen; only a real choice (0 to 3)
        // becomes the goal's stretch status, anything else is dropped.
        const int howOften = platform::PlayerPrefs::GetInt(Strings::HowOften, -1);
        // Removed whatever its value, before it is used: this method runs again after each
        // successful refresh, and the choice must be applied only once.
        platform::PlayerPrefs::DeleteKey(Strings::HowOften);
        if (howOften >= 0 && howOften <= 3) {
            _goalData->stretch_status = howOften;
            if (auto goals = GoalConnector()) goals->UpdateGoal();
        }
    }
}

// Compares month and day in local time and ignores the year. For a birthdate of 1990-05-04 it is
// true on 4 May; on 5 May it is false and the BirthdateShown preference is deleted, so it is unset
// again when the next birthday comes.
bool ConnectorBase::CheckForBirthday() {
    const auto birthdate = ParseCalendarDate(_profileData->birthdate);
    // An unreadable date or one in the year 1900 counts as no birthday, and the preference is left
    // alone.
    if (!birthdate || birthdate->year() == std::chrono::year{1900}) return false;
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(platform::Clock::LocalNow())};
    if (birthdate->month() == today.month() && birthdate->day() == today.day()) return true;
    platform::PlayerPrefs::DeleteKey(Strings::UserKey(Strings::BirthdateShown, _profileData->email));
    return false;
}
