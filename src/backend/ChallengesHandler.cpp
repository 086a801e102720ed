/*
 * Sends the challenge requests and carries their answers into the shared ChallengeData and the
 * listeners' callbacks. A public method sends its request and names the On...Answer method that
 * takes the reply; that method stops at PayloadReady on failure and otherwise stores what it has
 * to store before it tells the listener. The list answer is also filtered for the tab it was asked
 * for and merged into the rows already held. Construct must run first, because it resolves
 * ChallengeData. ConfirmNewChallenge alone can report without sending, when the same link comes
 * twice in quick succession.
 */
#include "backend/ChallengesHandler.h"

#include "backend/ChallengeData.h"
#include "backend/ChallengeRecords.h"
#include "challenges/model/ChallengeStates.h"
#include "platform/wiring/DiContainer.h"
#include "platform/base/Guid.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/runtime/Time.h"
#include "shell/model/NameValueCollection.h"
#include "shell/model/Strings.h"
#include "shell/model/WebExtensions.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

using platform::JsonNode;

ChallengeMember ReadMember(const JsonNode& element) {
    ChallengeMember member;
    member.Name = element["name"].AsString();
    member.Progress = element["progress"].AsFloat();
    member.IsCurrentMember = element["member_current"].AsBool();
    member.Id = element["user_id"].AsInt();
    member.ProfilePicUrl = element["profilepic"].AsString();
    member.WorkedOutDays = element["worked_out_days"].AsInt();
    member.CanNudge = element["can_get_nudge"].AsInt();
    member.ChallengeState = element["status"].AsInt();
    return member;
}

ChallengeItem ReadChallenge(const JsonNode& element) {
    ChallengeItem row;
    row.ChallengeId = element["Challenge_Id"].AsInt();
    row.ChallengeName = element["Challenge_Name"].AsString();
    row.ChallengeState = element["status"].AsInt();
    row.ChallengeStatusReadable = element["status_readable"].AsString();
    row.Notes = element["notes"].AsString();
    row.PositionMarker = element["date_progress"].AsInt();
    row.StartDate = element["date_start"].AsString();
    row.EndDate = element["date_end"].AsString();
    row.Minutes = element["minutes"].AsInt();
    row.Days = element["days_per_week"].AsInt();
    row.Weeks = element["weeks"].AsInt();
    row.IsOwner = element["is_challenge_owner"].AsBool();
    for (const JsonNode& winner : element["all_winners"].Elements()) row.AllWinners.push_back(winner.AsInt());
    row.MaxPoints = element["Max_Points"].AsInt();
    row.TotalDays = element["total_days"].AsInt();
    row.DaysLeft = element["days_left"].AsInt();
    row.DaysDiff = element["days_diff"].AsInt();
    row.ResendUrl = element["ShareLink"].AsString();
    // Entries that are not objects are dropped, so Members can be shorter than the answer's array.
    for (const JsonNode& member : element["members"].Elements())
        if (member.IsObject()) row.Members.push_back(ReadMember(member));
    row.GroupChallenge = element["Challenge_Type"].EqualsText("GROUP");
    return row;
}

// The error codes of an invitation that the screens show through their own texts.
const std::unordered_map<std::string, std::string>& ConfirmErrorKeys() {
    // Built on the first call and kept for the rest of the process, so the returned reference and
    // iterators into the map stay valid between calls.
    static const std::unordered_map<std::string, std::string> keys = {
        {"128", "InfoPopup/FullChallengeMsg"},   {"129", "InfoPopup/AlreadyResponded"},
        {"102", "InfoPopup/ChallengeYourself"},  {"127", "InfoPopup/ChallengeCancelled"},
        {"130", "InfoPopup/ChallengeExpired"},   {"131", "InfoPopup/ChallengeOver"},
    };
    return keys;
}

} // namespace

void ChallengesHandler::Construct(platform::DiContainer& container) {
    ConnectorBase::Construct(container);
    _challengeData = container.Resolve<ChallengeData>();
    // ConfirmNewChallenge measures its repeat window from this time until its own first call sets
    // a newer one.
    lastCalledBefore = platform::Time::time();
}

// ---- creation ----

void ChallengesHandler::Create(const std::string& challengeName, const std::string& note, const std::string& date,
                               int minutes, int frequency, int days, int weeks, const std::string& opponent,
                               int immediate) {
    // The fields are set by name because the parameters come in another order than the record's
    // members (frequency, days, weeks against weeks, days, frequency). All are ints, so a mix-up
    // in a positional list would compile unnoticed.
    Data::ChallengeCreate record;
    record.name = challengeName;
    record.start_date = date;
    record.minutes = minutes;
    record.weeks = weeks;
    record.days = days;
    record.frequency = frequency;
    record.opponent = opponent;
    record.notes = note;
    record.immediate = immediate;
    SendPost("api/challenge/store_single", platform::ToJson(record), AuthorizedHeaders(),
             [this](const Answer& answer) { OnCreateAnswer(answer); });
}

void ChallengesHandler::OnCreateAnswer(const Answer& answer) {
    // This callback takes four arguments, the third of which is passed empty. On success the
    // second is the share link, on failure the message.
    auto tell = [this](bool success, const std::string& text, const std::string& error) {
        if (OnCreateChallengeResponse) OnCreateChallengeResponse(success, text, "", error);
    };
    if (!PayloadReady(answer, [&tell](const std::string& message, const std::string& error) { tell(false, message, error); }))
        return;
    tell(true, answer.Root["challenge"]["ShareLink"].AsString(), "");
}

void ChallengesHandler::CreateGroup(const std::string& challengeName, const std::string& date, int minutes, int weeks,
                                    int challengeId) {
    Data::GroupChallengeCreate record;
    record.challengeName = challengeName;
    record.start_date = date;
    record.minutes = minutes;
    record.weeks = weeks;
    record.challenge_id = challengeId;
    SendPost("api/challenge/store_group", platform::ToJson(record), AuthorizedHeaders(),
             [this](const Answer& answer) { OnCreateGroupAnswer(answer); });
}

void ChallengesHandler::OnCreateGroupAnswer(const Answer& answer) {
    if (!PayloadReady(answer, FailureOf(OnCreateGroupChallengeResponse))) return;
    Tell(OnCreateGroupChallengeResponse, true, answer.Root["sharelink"].AsString(), "");
}

// ---- the list ----

void ChallengesHandler::Get(int status, int page, int count) {
    ChallengeGet record;
    record.status = status;
    // The page goes out as it is: page 2 with a count of 20 sends limit 20 and offset 2, not 40.
    record.limit = count;
    record.offset = page;
    // The status travels with the request, so the answer is filtered for the tab it was asked for
    // even if another tab has been opened meanwhile.
    SendPost("api/challenge/get", platform::ToJson(record), AuthorizedHeaders(),
             [this, status](const Answer& answer) { OnGetAnswer(answer, status); });
}

// Decides whether a row is shown for the requested status, and also changes it: a group's members
// are sorted and its state may be turned to pending. It therefore has to run before the row is
// stored. A one-to-one row only needs a state equal to status. A group row that is not active is
// kept whatever the status, without comparing the two.
bool ChallengesHandler::BelongsOnTab(ChallengeItem& row, int status) {
    const int pending = ToCode(ChallengeStates::Pending);
    const int active = ToCode(ChallengeStates::Active);
    if (!row.GroupChallenge) return row.ChallengeState == status;

    // The user is the first member marked current, in the answer's order.
    const auto current = std::find_if(row.Members.begin(), row.Members.end(),
                                      [](const ChallengeMember& member) { return member.IsCurrentMember; });
    // The state is copied out before the sort below, which moves members about and would leave the
    // iterator pointing at somebody else.
    const std::optional<int> own =
        current == row.Members.end() ? std::nullopt : std::optional<int>(current->ChallengeState);
    // Highest progress first; members with equal progress keep the answer's order. A 0.4, B 0.7, C
    // 0.4 becomes B, A, C.
    std::stable_sort(row.Members.begin(), row.Members.end(),
                     [](const ChallengeMember& a, const ChallengeMember& b) { return a.Progress > b.Progress; });

    // A running group challenge goes to the pending tab until the user has answered it.
    if (row.ChallengeState != active || (status != active && status != pending)) return true;
    if (!own) return status == active; // nobody to wait for: not the user's pending business
    // From here the group is active and the user is a member. If the user's own state is pending,
    // the row is left out of the active tab here and kept on the pending tab below.
    if (status == active) return *own != pending;
    if (*own == active || *own == ToCode(ChallengeStates::Accepted)) return false;
    // The group itself is active, so without this change the row would stand on the pending tab
    // with an active state. Other own states that get this far leave the row's state alone.
    if (*own == pending) row.ChallengeState = pending;
    return true;
}

void ChallengesHandler::OnGetAnswer(const Answer& answer, int status) {
    // A failure reports a count of 0, the same number that marks the end of the pages, so a
    // listener has to look at the success flag first.
    auto failed = [this](const std::string& message, const std::string& error) {
        if (OnGetAllResponse) OnGetAllResponse(false, message, 0, error);
    };
    if (!PayloadReady(answer, failed)) return;

    ChallengeData& data = *_challengeData;
    // The total is taken from the key that matches the requested status; for a status other than
    // these three the previous TotalCount stays.
    if (status == ToCode(ChallengeStates::Completed)) data.TotalCount = answer.Root["total_complete"].AsInt();
    else if (status == ToCode(ChallengeStates::Active)) data.TotalCount = answer.Root["total_active"].AsInt();
    else if (status == ToCode(ChallengeStates::Pending)) data.TotalCount = answer.Root["total_pending"].AsInt();

    // Kept in a variable because its size is reported at the end. With 20 elements of which 3 are
    // filtered out and 2 already held, 15 rows are added but 20 is told.
    const std::vector<JsonNode> page = answer.Root["challenges"].Elements();
    for (const JsonNode& element : page) {
        if (!element.IsObject()) {
            platform::Log::Warning("a challenge row that is not an object was skipped");
            continue;
        }
        ChallengeItem row = ReadChallenge(element);
        if (!BelongsOnTab(row, status)) continue;
        // A row whose id is already held is discarded, not updated: holding 5 and 6, a page with 6
        // and 7 adds only 7. To show changed data for a held challenge, the list has to be emptied
        // before the request.
        const bool held = std::any_of(data.ChallengesList.begin(), data.ChallengesList.end(),
                                      [&row](const ChallengeItem& item) { return item.ChallengeId == row.ChallengeId; });
        if (!held) data.ChallengesList.push_back(std::move(row));
    }
    // The page's own count, before any row was left out: 0 tells the list that the pages have run out.
    if (OnGetAllResponse) OnGetAllResponse(true, "", static_cast<int>(page.size()), "");
}

// ---- answers to a challenge ----

void ChallengesHandler::Respond(std::optional<int> challengeId, int status, bool group) {
    const std::string path = group ? "api/challenge/respond_group" : "api/challenge/respond";
    std::string body;
    // Without an id the body carries the status alone, which answers all pending challenges of the
    // kind chosen by the path. An id of 0 still counts as an id and is sent.
    if (challengeId) body = platform::ToJson(ChallengeRespondSend{*challengeId, status});
    else body = platform::ToJson(ChallengeRespondAllSend{status});
    SendPost(path, body, AuthorizedHeaders(), [this](const Answer& answer) { OnRespondAnswer(answer); });
}

void ChallengesHandler::OnRespondAnswer(const Answer& answer) {
    if (!PayloadReady(answer, FailureOf(OnRespond))) return;
    // Set before Tell, so a listener that checks the flag inside the callback already finds it
    // true.
    _challengeData->ChallengeAcceptedOrRejected = true;
    Tell(OnRespond, true, "");
}

void ChallengesHandler::Cancel(int challengeId) {
    SendPost("api/challenge/delete", platform::ToJson(ChallengeCancel{challengeId}), AuthorizedHeaders(),
             [this](const Answer& answer) { OnCancelAnswer(answer); });
}

void ChallengesHandler::OnCancelAnswer(const Answer& answer) {
    if (!PayloadReady(answer, FailureOf(OnDelete))) return;
    // The cancelled row is not removed from ChallengesList here; this answer only tells the
    // listener.
    Tell(OnDelete, true, "");
}

// ---- recent partners ----

void ChallengesHandler::GetFriends() {
    SendGet("api/challenge/get_friends", AuthorizedHeaders(), [this](const Answer& answer) { OnFriendsAnswer(answer); });
}

void ChallengesHandler::OnFriendsAnswer(const Answer& answer) {
    if (!PayloadReady(answer, FailureOf(OnFriendsReceived))) return;
    std::vector<ContactItem> friends;
    for (const JsonNode& element : answer.Root["members"].Elements()) {
        if (!element.IsObject()) continue;
        ContactItem item;
        // The id is made anew for each friends answer, so it identifies a row within this list
        // only and does not match the same person's row from an earlier answer.
        item.Id = platform::Guid::NewText();
        item.ContactName = element["name"].AsString();
        const std::string email = element["email"].AsString();
        // The e-mail address wins when both are given; the phone number is used only if the
        // address is empty.
        item.EmailOrPhone = email.empty() ? element["phone"].AsString() : email;
        item.PhotoUrl = element["profilepic"].AsString();
        item.IsRecentFriend = true;
        friends.push_back(std::move(item));
    }
    _challengeData->FriendsList = std::move(friends);
    Tell(OnFriendsReceived, true, "");
}

// ---- invitation from a link ----

void ChallengesHandler::ConfirmNewChallenge(const std::string& queryString) {
    const float now = platform::Time::time();
    // Both conditions are needed: another link is sent at once, and the same link is sent again
    // once ConfirmRepeatSeconds have passed. A gap of exactly that length already counts as new.
    const bool sameAgain = _lastConfirmQuery == queryString && now - lastCalledBefore < ConfirmRepeatSeconds;
    // The time is renewed by repeats as well, so the window runs from the latest delivery. With a
    // window of length W, the same link at 0, 0.8 W and 1.6 W is sent only the first time.
    lastCalledBefore = now;
    _lastConfirmQuery = queryString;
    if (sameAgain) {
        // The same link delivered twice: the first request speaks for both.
        Tell(OnConfirmChallengeResponse, true, "", "");
        return;
    }
    NameValueCollection query;
    WebExtensions::ParseQueryString(queryString, query);
    ConfirmChallengeSend record;
    // A link without one of these parts is still sent, with an empty text in its place.
    record.code = query.Get("code").value_or("");
    record.challenger = query.Get("user_from").value_or("");
    // The address comes from the one stored on the device, not from the link.
    record.email = platform::PlayerPrefs::GetString(Strings::EmailLogin);
    record.accept_immediately = false;
    SendPost("api/challenge/confirm_new_challenge", platform::ToJson(record), AuthorizedHeaders(),
             [this](const Answer& answer) { OnConfirmAnswer(answer); });
}

void ChallengesHandler::OnConfirmAnswer(const Answer& answer) {
    // Refines the message for known codes: the text "128" gives "InfoPopup/FullChallengeMsg",
    // while an unknown code keeps the message it came with. A code that is not a JSON string is
    // not looked up. The error argument is passed on unchanged in either case.
    auto failed = [this, &answer](const std::string& message, const std::string& error) {
        std::string text = message;
        const JsonNode code = answer.Root["error"];
        if (code.IsString()) {
            const auto key = ConfirmErrorKeys().find(code.AsString());
            if (key != ConfirmErrorKeys().end()) text = key->second;
        }
        Tell(OnConfirmChallengeResponse, false, text, error);
    };
    if (!PayloadReady(answer, failed)) return;
    Tell(OnConfirmChallengeResponse, true, ChallengeAccepted, "");
}

// ---- resend and rematch ----

void ChallengesHandler::ResendNotification(int userId, int challengeId) {
    SendPost("api/challenge/resend_push_notification", platform::ToJson(ResendChallengeNotification{userId, challengeId}),
             AuthorizedHeaders(), [this](const Answer& answer) { OnResendAnswer(answer); });
}

void ChallengesHandler::OnResendAnswer(const Answer& answer) {
    if (!PayloadReady(answer, FailureOf(OnResendChallengeReceived))) return;
    // An answer that passed PayloadReady can still be told as a failure here, depending on this
    // field; any value other than the number 1 counts as sent.
    const JsonNode resend = answer.Root["resend"];
    platform::Log::Info("challenge resend: " + resend.ToJson());
    // 1: the back end did not resend and its message says why.
    if (resend.EqualsNumber(1)) Tell(OnResendChallengeReceived, false, answer.Message());
    else Tell(OnResendChallengeReceived, true, "");
}

void ChallengesHandler::Rematch(int challengeId) {
    SendPost("api/challenge/rematch", platform::ToJson(RematchChallenge{challengeId}), AuthorizedHeaders(),
             [this](const Answer& answer) { OnRematchAnswer(answer); });
}

// Prefills ChallengeData for the repeated challenge before the listener is told, so a screen
// opened from the callback finds the values in place. On failure nothing in ChallengeData changes.
void ChallengesHandler::OnRematchAnswer(const Answer& answer) {
    if (!PayloadReady(answer, FailureOf(OnRematchReceived))) return;
    ChallengeData& data = *_challengeData;
    data.IsRematch = true;
    data.Name = answer.Root["name"].AsString();
    data.Notes = answer.Root["notes"].AsString();
    // The opponent comes as an array, of which the first entry is used. Its keys are capitalised,
    // unlike the "email" and "phone" of the friends answer.
    const JsonNode opponent = answer.Root["opponent"][0];
    const std::string email = opponent["Email"].AsString();
    data.SelectedEmailOrPhone = email.empty() ? opponent["Phone"].AsString() : email;
    // The name is the fixed RematchFriendName, not one taken from the answer.
    data.SelectedFriendName = RematchFriendName;
    Tell(OnRematchReceived, true, "", "");
}
