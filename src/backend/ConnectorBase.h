#pragma once
#include "backend/Answer.h"
#include "backend/AnswerParser.h"
#include "platform/net/HttpHeaders.h"
#include "platform/base/JsonNode.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class DiContainer;
template <typename T>
class Promise;
struct HttpResponse;
} // namespace platform

class HttpData;
struct ProfileData;
struct AccountTypeData;
struct GoalData;
class GoalHandler;

// Base of every back-end connector: the shared session records, the request contract (address,
// headers, sending, answer edge), the error report, the token refresh with the requests waiting
// for it, the logout on 401 and the copy of a signed-in user into the records and preferences.
// Main thread only.
class ConnectorBase {
public:
    using Action = std::function<void()>;
    using AnswerHandler = std::function<void(const Answer&)>;
    using FailureTeller = std::function<void(const std::string& message, const std::string& error)>;

    // Message told to a slot whose request could not reach the back end.
    static inline const std::string ConnectionFailedMessage = "ErrorPopup/ConnectionTimeout";

    ConnectorBase();
    virtual ~ConnectorBase();
    ConnectorBase(const ConnectorBase&) = delete;
    ConnectorBase& operator=(const ConnectorBase&) = delete;

    // Takes the shared records from the container that holds the connector's binding.
    void Construct(platform::DiContainer& container);

    // Runs once after the next successful token refresh (after the waiting repeats), then is emptied.
    static inline Action ContinueAction;
    // The process-wide logout, installed by the account connector at start-up.
    static inline Action LogoutAction;

    // Reports an answer's error to the back end; nothing comes back.
    void SendLog(const std::string& errorCode);
    // The node's compact JSON without brackets and quotes (["a","b"] gives a,b); no text for null or a missing key.
    static std::string FormatMessage(const platform::JsonNode& node);
    // False when the error text names an invalid or expired token.
    static bool IsValidToken(const std::string& errorMessage);
    // Asks for a new token unless a refresh is already on its way; on success every waiting request
    // is repeated once, then ContinueAction runs once.
    void RefreshToken();
    // Copies the answer's "user" object (only when it is one) into the profile and account type, then
    // stores the sign-in preferences (the token in the secure store) and posts a goal left by onboarding.
    void FillAccountData(const platform::JsonNode& answer);
    // Whether the profile's birth date falls on today (local date); year 1900 means not set.
    bool CheckForBirthday();

    // Drops every request waiting for a refresh (untold) and ContinueAction, then runs LogoutAction.
    static void RunLogoutAction();
    // The logout of a 401 answer, one at a time: a 401 to a request sent before the last logout began,
    // or one that arrives while the account connector's logout is on its way, joins that logout and
    // sends nothing.
    static void LogoutOnUnauthorized(int sentSession);
    static bool IsLogoutUnderWay() { return _logoutUnderWay; }
    // Drops every request waiting for a refresh and ContinueAction without telling anyone; an answer of a
    // refresh still on its way is then ignored. The account connector's own logout calls this too.
    static void DropWaitingRequests();
    static bool IsRefreshing() { return _refreshing; }
    static std::size_t WaitingRequestCount() { return _waiting.size(); }
    // Tests only: back to the state of a fresh process.
    static void ResetStatics() {
        ContinueAction = nullptr;
        LogoutAction = nullptr;
        _waiting.clear();
        _refreshing = false;
        _logoutUnderWay = false;
        ++_session;
        AnswerParser::Reset();
    }

    // Time-zone texts that requests carry.
    // Sign-in rule: the zone's IANA name, else the offset text.
    static std::string SignInTimeZone();
    // "-05:00:00", "05:30:00", "00:00:00".
    static std::string OffsetTimeZone();
    // Whole hours of the offset.
    static int OffsetHours();

protected:
    // One sending of a request: the token it carried, whether it is already the repeat, and the
    // sign-in it belongs to.
    struct Attempt {
        std::string SentToken;
        bool IsRepeat = false;
        int Session = 0;
    };

    std::string Address(const std::string& path) const;
    platform::HttpHeaders AcceptHeaders() const;
    platform::HttpHeaders AuthorizedHeaders() const;
    Attempt FirstAttempt() const;
    // The one repeat after a refresh, with the token in hand now.
    Attempt RepeatAttempt() const;

    // Send and return at once; the handler runs later on the main thread while this connector lives.
    // A read inside an absent value of an empty answer ends the handling there, untold.
    // A POST with an empty body sends no body at all.
    void SendPost(const std::string& path, const std::string& body, const platform::HttpHeaders& headers,
                  AnswerHandler handler);
    void SendGet(const std::string& pathAndQuery, const platform::HttpHeaders& headers, AnswerHandler handler);

    // The 401 rule: true when the answer is a 401 and the handling must end. Only a 401 to a request that
    // carried a token, arriving while signed in, signs the user out.
    bool LoggedOutOnUnauthorized(const Answer& answer);

    // The common head of a handler that does not refresh: the 401 rule; an unreadable answer told as a
    // failed connection; an "error" reported, then told with the answer's "message". True when the
    // handler goes on with the payload.
    bool PayloadReady(const Answer& answer, const FailureTeller& failed);
    // The same head for the services that carry their failures under "errors": the failure is told with
    // the "errors" value as JSON text (a failed connection with ConnectionFailedMessage).
    bool ErrorsPayloadReady(const Answer& answer, const std::function<void(const std::string& text)>& failed);

    // For the handlers that refresh: when the error is a token error of a first attempt, the request waits
    // for a new token (repeat runs once after a successful refresh, failed when none comes) and true comes
    // back; the handler then ends untold. A repeat that meets a token error again is an ordinary error.
    // A request sent before a logout does not refresh: it is dropped, untold, like the waiting ones.
    bool WaitForNewToken(const std::string& error, const Attempt& attempt, Action repeat, Action failed);

    // The action, run only while this connector lives.
    Action Guarded(Action action) const;

    // Set by the account connector from sending its logout until the answer arrives.
    static void MarkLogoutUnderWay(bool underWay) { _logoutUnderWay = underWay; }

    // The two shapes most slots have: (success, text) and (success, text, error code).
    using TextSlot = std::function<void(bool success, const std::string& text)>;
    using CodeSlot = std::function<void(bool success, const std::string& text, const std::string& error)>;
    // Runs the slot with the arguments when it is set.
    template <typename Slot, typename... Args>
    static void Tell(const Slot& slot, Args&&... args) {
        if (slot) slot(std::forward<Args>(args)...);
    }
    // A failure teller for a slot member: (false, message), or (false, message, error) where the slot hears codes.
    static FailureTeller FailureOf(const TextSlot& slot) {
        return [&slot](const std::string& message, const std::string&) { Tell(slot, false, message); };
    }
    static FailureTeller FailureOf(const CodeSlot& slot) {
        return [&slot](const std::string& message, const std::string& error) { Tell(slot, false, message, error); };
    }

    std::shared_ptr<HttpData> _httpData;
    std::shared_ptr<ProfileData> _profileData;
    std::shared_ptr<AccountTypeData> _accountTypeData;
    std::shared_ptr<GoalData> _goalData;
    // Made on first use: the goal connector is itself a connector.
    std::shared_ptr<GoalHandler> GoalConnector();

private:
    struct WaitingRequest {
        Action Repeat;
        Action Failed;
    };

    void Attach(platform::Promise<platform::HttpResponse>& promise, const std::string& path, bool withToken,
                AnswerHandler handler);
    void OnRefreshTokenAnswer(const Answer& answer, int session);
    static void FailWaitingRequests();

    platform::DiContainer* _container = nullptr;
    std::weak_ptr<GoalHandler> _goalHandler;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    static inline std::vector<WaitingRequest> _waiting;
    static inline bool _refreshing = false;
    static inline bool _logoutUnderWay = false;
    // Changes at every logout, so a refresh answer from before it is ignored.
    static inline int _session = 0;
};
