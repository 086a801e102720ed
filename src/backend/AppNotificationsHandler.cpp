/*
 * Sends the notice list, read mark, count and nudge requests and turns their answers into shared
 * data and callbacks. A public method starts a request with the authorized headers; its lambda
 * hands the answer to a private On...Answer method, where PayloadReady decides whether there is a
 * payload to use. Only the list answer changes AppNotificationData, while the others go straight
 * to their listener. Construct must run before a list answer arrives, since it resolves the object
 * that answer is written to.
 */
#include "backend/AppNotificationsHandler.h"

#include "backend/AnswerLimits.h"
#include "backend/AppNotificationData.h"
#include "backend/AppNotificationRecords.h"
#include "challenges/model/AppNotificationTypes.h"
#include "challenges/model/ChallengeStates.h"
#include "platform/wiring/DiContainer.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"

#include <vector>

namespace {

using platform::JsonNode;

// Fills one of three shapes, tried in this order: a cancelled one-to-one challenge, a group
// challenge, anything else. Fields that a shape leaves out keep the defaults of
// AppNotificationItem, so a cancelled one-to-one notice takes no challenge id from the answer. A
// cancelled group challenge fails the first test and is read as a group.
AppNotificationItem ReadNotice(const JsonNode& element) {
    AppNotificationItem item;
    item.Id = element["id"].AsInt();
    item.NotificationType = element["type"].AsInt();
    item.Title = element["title"].AsString();
    item.Description = element["description"].AsString();
    item.LastSentenceBold = element["last_sentence_bold"].AsBool();
    const bool group = element["is_group_challenge"].AsBool();

    // Types compare as JSON numbers: a "9" sent as text takes the full form.
    if (element["type"].EqualsNumber(static_cast<int>(AppNotificationTypes::ChallengeCanceled)) && !group) {
        item.ProfileUrl = element["profilepic"].AsString();
        item.Challenger_Pic = element["challenger_pic"].AsString();
        item.IsRead = element["read_status"].AsInt();
        return item;
    }
    if (group) {
        item.ChallengeId = element["challenge_id"].AsInt();
        item.ChallengeType = element["challenge_status"].AsInt();
        item.IsRead = element["read_status"].AsInt();
        item.GroupChallenge = true;
        // The notice's own picture takes index 0, ahead of the members'. With three members of
        // whom one has rejected, the list holds 1 + 2 = 3 pictures.
        item.GroupMemberUrls.push_back(element["profilepic"].AsString());
        for (const JsonNode& member : element["members"].Elements()) {
            if (member["Acceptance_Status"].EqualsNumber(ToCode(ChallengeStates::Rejected))) continue;
            item.GroupMemberUrls.push_back(member["profilepic"].AsString());
        }
        return item;
    }
    item.ProfileUrl = element["profilepic"].AsString();
    item.Challenger_Pic = element["challenger_pic"].AsString();
    item.ChallengeId = element["challenge_id"].AsInt();
    item.ChallengeType = element["challenge_status"].AsInt();
    item.ChallengeStatus = element["challenge_status"].AsInt();
    item.IsRead = element["read_status"].AsInt();
    const JsonNode first = element["members"][0];
    item.MemberEmail = first["Email"].AsString();
    item.MemberPhone = first["Phone"].AsString();
    item.MemberName = first["username"].AsString();
    item.GroupChallenge = false;
    item.IsLeaderboard = element["is_leaderboard"].AsBool();
    item.LeaderboardType = element["leaderboard_type"].AsInt();
    item.LeaderboardPeriod = element["leaderboard_period"].AsInt();
    return item;
}

} // namespace

void AppNotificationsHandler::Construct(platform::DiContainer& container) {
    ConnectorBase::Construct(container);
    _appNotificationData = container.Resolve<AppNotificationData>();
}

void AppNotificationsHandler::Get() {
    SendGet("api/notifications/get", AuthorizedHeaders(), [this](const Answer& answer) { OnGetAnswer(answer); });
}

void AppNotificationsHandler::OnGetAnswer(const Answer& answer) {
    if (!PayloadReady(answer, FailureOf(OnGetAppNotifications))) return;
    std::vector<AppNotificationItem> items;
    for (const JsonNode& element : AnswerLimits::KeptElements(answer.Root["notifications"], "notifications")) {
        if (!element.IsObject()) {
            platform::Log::Warning("a notice that is not an object was skipped");
            continue;
        }
        items.push_back(ReadNotice(element));
    }
    // The list is swapped in whole and before Tell, so a listener finds the new notices. An answer
    // refused by PayloadReady has returned earlier and leaves the previous list in place.
    _appNotificationData->Items = std::move(items);
    Tell(OnGetAppNotifications, true, "");
}

void AppNotificationsHandler::SetRead() {
    // Id 0 with read_status 1. Items is not touched by this request or its answer, so the IsRead
    // values held there follow only when the list is fetched again.
    SendPost("api/notifications/set_read", platform::ToJson(AppNotificationUpdate{0, 1}), AuthorizedHeaders(),
             [this](const Answer& answer) { OnSetAnswer(answer); });
}

void AppNotificationsHandler::OnSetAnswer(const Answer& answer) {
    if (!PayloadReady(answer, FailureOf(OnSet))) return;
    Tell(OnSet, true, "");
}

void AppNotificationsHandler::GetTotalUnread() {
    SendGet("api/notifications/get_unread_count", AuthorizedHeaders(),
            [this](const Answer& answer) { OnTotalUnreadAnswer(answer); });
}

void AppNotificationsHandler::OnTotalUnreadAnswer(const Answer& answer) {
    auto tell = [this](bool success, int unread, int pending) {
        if (OnGetTotalUnread) OnGetTotalUnread(success, unread, pending);
    };
    // An error carries its count in "message" (0 for a sentence); no connection counts nothing.
    auto failed = [&tell, &answer](const std::string&, const std::string&) {
        tell(false, answer.IsUnreadable() ? 0 : answer.Root["message"].AsInt(), 0);
    };
    // The lambda holds tell and answer by reference, so it may run only while this method does. An
    // error whose message is 3 is told as (false, 3, 0).
    if (!PayloadReady(answer, failed)) return;
    tell(true, answer.Root["count"].AsInt(), answer.Root["pending_challenges"].AsInt());
}

void AppNotificationsHandler::Nudge(int userId, int challengeId) {
    // Both kinds of nudge end in OnNudgeAnswer and OnNudgeSent, so the listener is not told which
    // of them was answered.
    SendPost("api/notifications/nudge", platform::ToJson(SendNudge{userId, challengeId}), AuthorizedHeaders(),
             [this](const Answer& answer) { OnNudgeAnswer(answer); });
}

void AppNotificationsHandler::NudgeAll() {
    SendPost("api/notifications/nudge", "", AuthorizedHeaders(), [this](const Answer& answer) { OnNudgeAnswer(answer); });
}

void AppNotificationsHandler::OnNudgeAnswer(const Answer& answer) {
    if (!PayloadReady(answer, FailureOf(OnNudgeSent))) return;
    // The back end's message is passed on success too.
    Tell(OnNudgeSent, true, answer.Message());
}
