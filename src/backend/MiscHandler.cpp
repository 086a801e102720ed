/*
 * Fetches and sends the app's small pieces of content and per-user facts, one request per public
 * call. Some answers go straight to a slot, while reminder texts, friend points, won badges and
 * the rating date are written into shared data objects resolved in Construct, which therefore has
 * to run before those requests. The treatment of a 401 differs by request: many sign the user out,
 * others report a plain value or do nothing. Where shared data is filled, an unreadable answer
 * leaves the earlier values in place.
 */
#include "backend/MiscHandler.h"

#include "backend/BadgesData.h"
#include "backend/MiscRecords.h"
#include "backend/NotificationData.h"
#include "backend/RoutineData.h"
#include "platform/base/Clock.h"
#include "platform/wiring/DiContainer.h"
#include "platform/net/HttpClient.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Url.h"
#include "shell/model/InvariantNumber.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

using platform::JsonNode;

namespace {

// A JSON number, or a text holding an integer; nothing for anything else.
std::optional<int> ReadInteger(const JsonNode& node) {
    if (node.IsNumber()) return node.AsInt();
    // A number sent as text, such as "12", is accepted as well; the parser's own empty result is
    // passed on for text it cannot read.
    if (node.IsString()) return InvariantNumber::ParseInt(node.AsString());
    return std::nullopt;
}

std::string UtcDateText() {
    using namespace std::chrono;
    // Flooring to days drops the time of day, so 23:59 UTC on 5 March 2024 still gives
    // "2024-03-05".
    const year_month_day date{floor<days>(platform::Clock::UtcNow())};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

} // namespace

void MiscHandler::Construct(platform::DiContainer& container) {
    ConnectorBase::Construct(container);
    _notificationData = container.Resolve<NotificationData>();
    _routineData = container.Resolve<RoutineData>();
    _badgesData = container.Resolve<BadgesData>();
}

// This changes the defaults shared by the whole process, not just this connector's requests. Calls
// such as SendFeedback add no content type of their own to the authorized headers, whereas
// SendVersion sets it explicitly.
void MiscHandler::Initialize() { platform::HttpClient::DefaultHeaders()["Content-Type"] = "application/json"; }

// ---- daily tip, terms, privacy ----

void MiscHandler::GetDailyTip(int languageIndex) {
    const std::string query = platform::Url::Query().Add("timezone", OffsetHours()).Add("language", languageIndex).ToString();
    // Sent with an empty header set, so no authorization is added here.
    SendGet("api/splash/get" + query, {}, [this](const Answer& answer) {
        if (LoggedOutOnUnauthorized(answer)) return;
        // Not reachable is a failure, never an empty tip.
        if (answer.IsUnreadable()) {
            Tell(OnDailyTipResponse, false, ConnectionFailedMessage);
            return;
        }
        // Failures of this service are looked up under "errors", not through HasError as for
        // feedback. The log receives the error text, the slot the answer's message.
        if (answer.HasValue("errors")) {
            SendLog(answer.TextOf("errors"));
            Tell(OnDailyTipResponse, false, answer.Message());
            return;
        }
        Tell(OnDailyTipResponse, true, answer.Root["saying"].AsString());
    });
}

// The slot is passed as a member pointer and looked up only when the answer arrives, so a callback
// assigned after the request was sent is still the one told. The key is captured as a bare pointer
// and must outlive the request, which the string literals of both callers do.
void MiscHandler::GetText(const std::string& path, const char* key, TextCallback MiscHandler::*slot) {
    SendGet(path, {}, [this, key, slot](const Answer& answer) {
        if (LoggedOutOnUnauthorized(answer)) return;
        if (answer.IsUnreadable()) {
            Tell(this->*slot, false, ConnectionFailedMessage);
            return;
        }
        Tell(this->*slot, true, answer.Root[key].AsString());
    });
}

void MiscHandler::GetTerms() { GetText("api/termsAndConditions", "terms", &MiscHandler::OnTermsResponse); }

void MiscHandler::GetPrivacyPolicy() { GetText("api/privacyPolicy", "policy", &MiscHandler::OnPrivacyPolicyResponse); }

// ---- feedback ----

void MiscHandler::Feedback(const std::string& feedback) { SendFeedback(feedback, FirstAttempt()); }

void MiscHandler::SendFeedback(const std::string& feedback, const Attempt& attempt) {
    FeedbackSend send;
    send.feedback = feedback;
    // The lambda keeps its own copy of the text, because a repeat after the token wait has to send
    // it again when the caller's string may be gone.
    SendPost("api/feedback", platform::ToJson(send), AuthorizedHeaders(),
             [this, attempt, feedback](const Answer& answer) { OnFeedbackAnswer(answer, attempt, feedback); });
}

void MiscHandler::OnFeedbackAnswer(const Answer& answer, const Attempt& attempt, const std::string& feedback) {
    if (LoggedOutOnUnauthorized(answer)) return;
    if (answer.IsUnreadable()) {
        Tell(OnFeedbackResponse, false, ConnectionFailedMessage);
        return;
    }
    if (answer.HasError()) {
        const std::string error = answer.Error();
        SendLog(error);
        // True leaves the telling to the callbacks: either the feedback is sent again or the
        // connection failure is told. False means no repeat is coming, so the message is told
        // right below.
        if (WaitForNewToken(
                error, attempt, [this, feedback] { SendFeedback(feedback, RepeatAttempt()); },
                [this] { Tell(OnFeedbackResponse, false, ConnectionFailedMessage); }))
            return;
        Tell(OnFeedbackResponse, false, answer.Message());
        return;
    }
    Tell(OnFeedbackResponse, true, answer.Message());
}

// ---- reminder texts and switch ----

void MiscHandler::GetNotificationsList() {
    SendGet("api/notifications/get_local", AcceptHeaders(), [this](const Answer& answer) {
        if (LoggedOutOnUnauthorized(answer)) return;
        if (answer.IsUnreadable()) return; // the texts held stay
        std::vector<NotificationReceived> list;
        for (const JsonNode& element : answer.Root["notifications"].Elements()) {
            NotificationReceived item;
            item.id = element["id"].AsInt();
            item.title = element["title"].AsString();
            item.body = element["body"].AsString();
            list.push_back(std::move(item));
        }
        // The list is built aside and moved in whole before the slot is called, so a listener that
        // reads the shared data finds the new texts.
        _notificationData->NotificationsReceived = std::move(list);
        if (OnNotificationsResponse) OnNotificationsResponse(answer.Body);
    });
}

void MiscHandler::EnableNotifications(int enable) {
    EnableNotificationsSend send;
    send.status = enable;
    // The empty callback ignores the answer, so neither a failure nor a 401 has any effect here.
    SendPost("api/users/routine_notification", platform::ToJson(send), AuthorizedHeaders(), [](const Answer&) {});
}

// ---- version ----

void MiscHandler::GetVersion() {
    SendGet("api/get_version", AcceptHeaders(), [this](const Answer& answer) {
        if (LoggedOutOnUnauthorized(answer)) return;
        if (answer.IsUnreadable()) return;
        const std::optional<int> minimum = ReadInteger(answer.Root["minimum_version"]);
        const std::optional<int> current = ReadInteger(answer.Root["current_version"]);
        // Both numbers are needed for a comparison. With "12" and 15 the slot gets 12 and 15; if
        // either is missing or no integer, it is not called.
        if (!minimum || !current) return;
        if (OnVersionResponse) OnVersionResponse(*minimum, *current);
    });
}

void MiscHandler::SendVersion(int version) {
    ApplicationVersion send;
    send.app_version = version;
    platform::HttpHeaders headers = AuthorizedHeaders();
    headers["Content-Type"] = "application/json";
    SendPost("api/users/save_app_version", platform::ToJson(send), headers, [this](const Answer& answer) {
        // A 401 here is no reason to sign out; an unreachable back end accepted nothing.
        const bool accepted = !answer.IsUnauthorized() && !answer.IsUnreadable();
        if (OnSendVersionResponse) OnSendVersionResponse(accepted);
    });
}

// ---- friend points, badge share, home totals ----

void MiscHandler::GetFriendPoints() {
    SendGet("api/points/get_friend_popup", AuthorizedHeaders(), [this](const Answer& answer) {
        // A 401 does not sign out here: the slot is told 0 points, while the stored total and list
        // keep their values.
        if (answer.IsUnauthorized()) {
            if (OnGetPointsResponse) OnGetPointsResponse(0);
            return;
        }
        if (answer.IsUnreadable()) return; // the points held stay
        const int total = answer.Root["total_points"].AsInt();
        std::vector<PointsPerFriend> points;
        for (const JsonNode& element : answer.Root["points"].Elements()) {
            PointsPerFriend friendPoints;
            friendPoints.Name = element["name"].AsString();
            friendPoints.Amount = element["amount"].AsInt();
            points.push_back(std::move(friendPoints));
        }
        // Total and list are stored together before the slot is told, so a listener can read the
        // per-friend amounts at once.
        _routineData->TotalFriendPoints = total;
        _routineData->PointsPerFriend = std::move(points);
        if (OnGetPointsResponse) OnGetPointsResponse(total);
    });
}

void MiscHandler::AddShareBadge() {
    SendPost("api/badges/share", platform::ToJson(BadgeShare{}), AuthorizedHeaders(), [this](const Answer& answer) {
        if (answer.IsUnreadable()) return; // the badges not yet shown stay
        std::vector<Badge> won;
        const JsonNode badge = answer.Root["badge"];
        if (badge.IsObject()) {
            Badge shared;
            shared.Id = badge["id"].AsInt();
            shared.Title = badge["title"].AsString();
            shared.Description = badge["description"].AsString();
            shared.ImagePath = badge["image"].AsString();
            won.push_back(std::move(shared));
        }
        // Replaces the whole list: a readable answer without a "badge" object empties it. The
        // badge number is read from "id" here, while the goal's creation answer carries it under
        // "badge_id".
        _badgesData->WonBadges = std::move(won);
    });
}

void MiscHandler::GetHomePageData() {
    SendGet("api/home_screen", AuthorizedHeaders(), [this](const Answer& answer) {
        // Nothing from this answer is stored, so without a listener there is nothing to do.
        if (!OnHomePageDataResponse) return;
        if (answer.IsUnreadable() || answer.HasError()) {
            // The zeros and empty texts are only fillers; a listener has to look at the success
            // flag before using them.
            OnHomePageDataResponse(false, 0, "", "", "", 0, 0, 0);
            return;
        }
        const JsonNode& root = answer.Root;
        OnHomePageDataResponse(true, root["consecutive_days"].AsInt(), root["unique_days"].AsString(),
                               root["total_routines"].AsString(), root["latest_badge"]["image"].AsString(),
                               root["won_challenges"].AsInt(), root["tied_challenges"].AsInt(),
                               root["active_challenges"].AsInt());
    });
}

// ---- rating date ----

void MiscHandler::OnRateDateAnswer(const Answer& answer, const char* key) {
    if (LoggedOutOnUnauthorized(answer)) return;
    if (answer.IsUnreadable()) return; // the date held stays
    _routineData->RateDate = answer.Root[key].AsString();
}

void MiscHandler::GetRateDate() {
    SendGet("api/users/get_popup_date", AuthorizedHeaders(),
            [this](const Answer& answer) { OnRateDateAnswer(answer, "last_popup_date"); });
}

void MiscHandler::SetRateDate() {
    const std::string query = platform::Url::Query().Add("date", UtcDateText()).ToString();
    // The date sent is not stored directly: RateDate changes only from the date in the answer, so
    // a failed request leaves the old one.
    SendPost("api/users/set_popup_date" + query, "", AuthorizedHeaders(),
             [this](const Answer& answer) { OnRateDateAnswer(answer, "date"); });
}
