// The demo back end's challenges between its users, its leaderboards and each user's inbox.
#include "loopback/DemoBackend.h"

#include "loopback/DemoReply.h"
#include "loopback/DemoSecrets.h"
#include "platform/base/Content.h"

#include <algorithm>
#include <map>

namespace loopback {
namespace {

using nlohmann::json;
using namespace demo;
using std::chrono::days;

// Serves the social requests over one store, where a challenge is a single JSON document holding
// its members, and a notice is another. Handlers load challenges through ChallengesOf or
// FindChallenge, change the JSON in memory, write it back with Save and tell other members through
// Notify. The numbers below are stored both as a challenge's "state" and as a member's "status",
// so renumbering them would change the meaning of saved rows. Completed is not stored: StateOf
// derives it from the start day and the length. Progress, winners and leaderboards are likewise
// computed from the recorded sessions on each request.
enum State { Pending = 0, Accepted = 1, Active = 2, Completed = 3, Rejected = 4, Cancelled = 5 };
// Notify writes these numbers into the saved notice as "type", so a changed number would relabel
// notices already in an inbox.
enum NoticeType { ChallengeReceived = 0, SpecialEvent = 3, Nudged = 4, ChallengeAccepted = 7, ChallengeRejected = 8,
                  ChallengeCanceled = 9 };

// The app's identifier of the coach as an opponent, from the app's own settings.
const std::string& CoachAddress() {
    // The settings are read once, on the first call, and kept for the life of the process. A
    // missing file or text that does not parse gives an empty address, which StoreSingle takes as
    // "there is no coach". The address is kept in lower case because it is compared with a lowered
    // opponent.
    static const std::string address = [] {
        const auto text = platform::Content::ReadText("settings/ChallengeSettings.json");
        const json settings = json::parse(text.value_or("{}"), nullptr, false);
        return Lower(settings.is_object() ? settings.value("RuviEmail", "") : std::string());
    }();
    return address;
}
const char* const ShareBase = "https://challenges.example.org/join";
// Earned once per challenge on a day its minutes are reached; ChallengePoints adds it up.
const int ChallengeDayPoints = 10;

// Builds the address from the challenge's own code and owner, for example
// "?code=ab12cd34ef&user_from=7". ConfirmChallenge finds the challenge by the code alone.
std::string ShareLink(const json& item) {
    return std::string(ShareBase) + "?code=" + item.value("code", "") + "&user_from=" + std::to_string(item.value("owner", 0LL));
}

// A query value by name, decoded ("%20" and "+" are blanks).
std::string QueryValue(const std::string& query, const std::string& name) {
    // Walks the pairs between the "&" signs and returns the first whose name matches. The name is
    // compared as it was sent, without decoding. A missing name, a name without "=" and an empty
    // value all give an empty string, so callers cannot tell them apart.
    size_t at = 0;
    while (at <= query.size()) {
        // Without a further "&", find gives npos and the minimum turns it into the end of the
        // text; the step past it then ends the loop.
        const size_t end = std::min(query.find('&', at), query.size());
        const std::string pair = query.substr(at, end - at);
        const size_t equals = pair.find('=');
        if (pair.substr(0, equals) == name) {
            std::string value, raw = equals == std::string::npos ? "" : pair.substr(equals + 1);
            for (size_t i = 0; i < raw.size(); ++i) {
                // Blanks and percent codes are decoded in one pass, so "%2B" gives a real plus
                // sign that is not turned into a blank afterwards. A "%" without two hex digits
                // behind it is kept as it stands.
                if (raw[i] == '+') value += ' ';
                else if (raw[i] == '%' && i + 2 < raw.size() && std::isxdigit(static_cast<unsigned char>(raw[i + 1])) &&
                         std::isxdigit(static_cast<unsigned char>(raw[i + 2]))) {
                    value += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
                    i += 2;
                } else value += raw[i];
            }
            return value;
        }
        at = end + 1;
    }
    return {};
}

// Returns a pointer into the challenge's own JSON, so writing through it changes the challenge,
// and adding to "members" may leave it dangling. Asking for user 0 finds an invitation that has no
// account yet, so callers with an id from a request must rule out 0 first.
json* MemberOf(json& item, long long userId) {
    for (json& member : item["members"])
        if (member.value("user_id", 0LL) == userId) return &member;
    return nullptr;
}

} // namespace

// Each entry ties an HTTP method and a path to a member function that takes the user's id, the
// request body and the recorded request. Handlers that need only some of these leave the others
// unnamed.
void DemoBackend::AttachSocial(Server& server) {
    RouteUser(server, "POST", "/api/challenge/store_single", &DemoBackend::StoreSingle);
    RouteUser(server, "POST", "/api/challenge/store_group", &DemoBackend::StoreGroup);
    RouteUser(server, "POST", "/api/challenge/get", &DemoBackend::GetChallenges);
    RouteUser(server, "POST", "/api/challenge/respond", &DemoBackend::Respond);
    RouteUser(server, "POST", "/api/challenge/respond_group", &DemoBackend::RespondGroup);
    RouteUser(server, "POST", "/api/challenge/delete", &DemoBackend::CancelChallenge);
    RouteUser(server, "GET", "/api/challenge/get_friends", &DemoBackend::Friends);
    RouteUser(server, "POST", "/api/challenge/confirm_new_challenge", &DemoBackend::ConfirmChallenge);
    RouteUser(server, "POST", "/api/challenge/resend_push_notification", &DemoBackend::Resend);
    RouteUser(server, "POST", "/api/challenge/rematch", &DemoBackend::Rematch);
    RouteUser(server, "GET", "/api/routines/challenge_friends_progress", &DemoBackend::FriendsProgress);
    RouteUser(server, "POST", "/api/notifications/nudge", &DemoBackend::Nudge);
    RouteUser(server, "GET", "/api/notifications/get", &DemoBackend::Notices);
    RouteUser(server, "POST", "/api/notifications/set_read", &DemoBackend::SetNoticesRead);
    RouteUser(server, "GET", "/api/notifications/get_unread_count", &DemoBackend::UnreadCount);
    RouteUser(server, "GET", "/api/leaderboard/consecutive_days_top_ten", &DemoBackend::TopTen);
    RouteUser(server, "GET", "/api/leaderboard/consecutive_days_percentage", &DemoBackend::StreakShares);
    RouteUser(server, "GET", "/api/leaderboard/filter_leaderboard", &DemoBackend::FilteredBoard);
}

// ---- who is who ----

std::string DemoBackend::DisplayName(long long userId) {
    // Tries the full name, then the username, then "Guest" with the id. A full name that is just
    // "Guest" counts as no name, so a guest with id 12 and no username is shown as "Guest 12" and
    // can be told from other guests. An id without a user gives "Someone".
    const json user = UserJson(userId);
    if (!user.contains("user_id")) return "Someone";
    const std::string full = Trimmed(user.value("firstname", "") + " " + user.value("lastname", ""));
    if (!full.empty() && full != "Guest") return full;
    const std::string name = user.value("username", "");
    return name.empty() ? "Guest " + std::to_string(userId) : name;
}

// Returns 0 when no account has the address. Members are stored with the same 0 while their
// invitation is open, so the result can go straight into a member's "user_id".
long long DemoBackend::UserOfAddress(const std::string& address) {
    const json row = _store.Row("SELECT user_id FROM users WHERE email = ?", json::array({Trimmed(address)}));
    return row.is_null() ? 0 : row["user_id"].get<long long>();
}

void DemoBackend::Notify(long long userId, int type, const std::string& title, const std::string& description,
                         const json& extra) {
    // Members without an account carry the id 0; dropping them here lets callers notify a whole
    // member list without checking each one.
    if (userId <= 0) return;
    // Fills in every field with a neutral value first, so that a notice has the same shape
    // whatever its type.
    json item = {{"type", type}, {"title", title}, {"description", description}, {"last_sentence_bold", false},
                 {"profilepic", ""}, {"challenger_pic", ""}, {"challenge_id", 0}, {"challenge_status", 0},
                 {"is_group_challenge", false}, {"members", json::array()}, {"is_leaderboard", false},
                 {"leaderboard_type", 0}, {"leaderboard_period", 0}, {"created_at", Now()}};
    // The caller's fields come last and replace the defaults of the same name, for example
    // "challenge_id" 0 with the real id.
    for (const auto& [key, value] : extra.items()) item[key] = value;
    _store.Change("INSERT INTO notices(user_id, item) VALUES(?, ?)", json::array({userId, item.dump()}));
}

// ---- challenges ----

std::vector<DemoBackend::Challenge> DemoBackend::ChallengesOf(long long userId) {
    // Reads all challenges, newest first, and keeps those the user is a member of. It can also
    // write: an open invitation to the user's email is claimed and saved on the way. The results
    // are copies, so a caller that changes one must pass it to Save.
    std::vector<Challenge> found;
    const std::string email = Lower(UserJson(userId).value("email", ""));
    for (const json& row : _store.Rows("SELECT id, item FROM challenges ORDER BY id DESC")) {
        Challenge challenge{row["id"].get<long long>(), json::parse(row["item"].get<std::string>(), nullptr, false)};
        // A row whose JSON does not parse is passed over, so one bad row does not stop the whole
        // list.
        if (!challenge.Item.is_object()) continue;
        // An invitation to an address that had no account yet is the account's once it has one.
        for (json& member : challenge.Item["members"])
            if (member.value("user_id", 0LL) == 0 && !email.empty() && Lower(member.value("invited", "")) == email &&
                !MemberOf(challenge.Item, userId)) {
                // The MemberOf test in the condition keeps a user from being in a challenge twice:
                // once one entry has been claimed, a second invitation to the same address stays
                // open. The status is left alone, so the user still has to answer.
                member["user_id"] = userId;
                Save(challenge);
            }
        if (MemberOf(challenge.Item, userId)) found.push_back(std::move(challenge));
    }
    return found;
}

// Looks a challenge up by id alone. It does not check who is asking, so each handler tests
// membership or ownership itself, and it does not claim open invitations as ChallengesOf does. An
// unknown id and unreadable JSON both give no value.
std::optional<DemoBackend::Challenge> DemoBackend::FindChallenge(long long id) {
    const json row = _store.Row("SELECT id, item FROM challenges WHERE id = ?", json::array({id}));
    if (row.is_null()) return std::nullopt;
    Challenge challenge{id, json::parse(row["item"].get<std::string>(), nullptr, false)};
    if (!challenge.Item.is_object()) return std::nullopt;
    return challenge;
}

// Replaces the whole document, not just the changed fields, so the challenge passed in must be
// complete.
void DemoBackend::Save(const Challenge& challenge) {
    _store.Change("UPDATE challenges SET item = ? WHERE id = ?", json::array({challenge.Item.dump(), challenge.Id}));
}

// Gives the state as of a given day. Only an Active challenge can run out; Pending, Rejected and
// Cancelled are returned as stored, however old they are. Callers should use this and not the
// stored "state" wherever a finished challenge matters.
int DemoBackend::StateOf(const Challenge& challenge, DemoProgress::Day today) {
    const int state = challenge.Item.value("state", static_cast<int>(Pending));
    if (state != Active) return state;
    const auto start = DemoProgress::ParseDay(challenge.Item.value("start", ""));
    // The end day is exclusive. With a start on 1 March and 2 weeks, 14 March is still Active and
    // 15 March is Completed.
    if (start && today >= *start + days{7 * challenge.Item.value("weeks", 1)}) return Completed;
    return Active;
}

// Counts the days on which a member reached the daily minutes, from the start up to but not
// including the day after the last one. An open invitation (id 0) or an unreadable start gives 0.
int DemoBackend::WorkedOutDays(const Challenge& challenge, long long memberId) {
    const auto start = DemoProgress::ParseDay(challenge.Item.value("start", ""));
    if (!start || memberId <= 0) return 0;
    const auto end = *start + days{7 * challenge.Item.value("weeks", 1)};
    const int minutes = challenge.Item.value("minutes", 1);
    // Minutes are summed per local day before they are compared, so two sessions of 6 and 5
    // minutes on one day meet a target of 10, while the same two on different days do not.
    std::map<DemoProgress::Day, int> perDay;
    for (const auto& session : Sessions(memberId))
        if (session.LocalDay >= *start && session.LocalDay < end) perDay[session.LocalDay] += DemoProgress::MinutesOf(session.Seconds);
    return static_cast<int>(std::count_if(perDay.begin(), perDay.end(), [&](const auto& day) { return day.second >= minutes; }));
}

// Takes the user's minutes on that day before and after a new session and pays for each active
// challenge whose target lies between them. With a target of 10, going from 6 to 12 earns 10
// points; going on from 12 to 15 earns nothing more, so a day is not paid twice. Two challenges
// crossed by the same session both pay.
int DemoBackend::ChallengePoints(long long userId, DemoProgress::Day day, int minutesBefore, int minutesAfter) {
    int points = 0;
    for (const Challenge& challenge : ChallengesOf(userId)) {
        if (StateOf(challenge, day) != Active) continue;
        const int minutes = challenge.Item.value("minutes", 1);
        if (minutesBefore < minutes && minutesAfter >= minutes) points += ChallengeDayPoints;
    }
    return points;
}

// Builds the view of a challenge that one user sees: "member_current", "is_challenge_owner" and
// "can_get_nudge" depend on who asks. Nudge relies on the last of these, so a change to its rule
// here also changes who can be nudged.
json DemoBackend::ChallengeRow(const Challenge& challenge, long long userId) {
    const json& item = challenge.Item;
    const DemoProgress::Day today = Today(userId);
    const int state = StateOf(challenge, today);
    const int weeks = item.value("weeks", 1);
    const int totalDays = 7 * weeks;
    const auto start = DemoProgress::ParseDay(item.value("start", "")).value_or(today);
    // Clamped so that a challenge starting later shows 0 days gone and a finished one does not
    // exceed its length. Two weeks from 1 March, seen on 5 March, give 4 days gone, 10 left and an
    // end date of 14 March.
    const int elapsed = std::clamp(static_cast<int>((today - start).count()), 0, totalDays);
    json members = json::array();
    int best = 0;
    // Each member's sessions are read again for every row, which makes a row costly; GetChallenges
    // therefore builds rows only for the page it returns.
    for (const json& member : item["members"]) {
        const long long id = member.value("user_id", 0LL);
        const int worked = WorkedOutDays(challenge, id);
        best = std::max(best, worked);
        const auto sessions = Sessions(id);
        const bool stretchedToday = std::any_of(sessions.begin(), sessions.end(),
                                                [&](const auto& session) { return session.LocalDay == today; });
        // Since completion is not stored, members still marked Active are shown as Completed once
        // the challenge is over. Members who declined, left or did not answer keep their own
        // status.
        const int memberState = state == Completed && member.value("status", 0) == Active ? Completed : member.value("status", 0);
        members.push_back({{"name", id > 0 ? DisplayName(id) : member.value("invited", std::string("Invited User"))},
                           {"progress", worked},
                           {"member_current", id == userId},
                           {"user_id", id},
                           {"profilepic", ""},
                           {"worked_out_days", worked},
                           {"can_get_nudge", id != userId && id > 0 && state == Active && !stretchedToday ? 1 : 0},
                           {"status", memberState}});
    }
    json winners = json::array();
    // There are no winners before the end, nor when nobody worked out a single day. Equal best
    // counts all win: with 5, 5 and 3 days the first two members are listed.
    if (state == Completed && best > 0)
        for (const json& member : members)
            if (member["worked_out_days"] == best) winners.push_back(member["user_id"]);
    // Indexed by the State numbers, so the order of the texts must follow the enum; the clamp
    // below keeps an unexpected stored number inside the table.
    static const char* const Readable[] = {"Pending", "Accepted", "Active", "Completed", "Rejected", "Cancelled"};
    return {{"Challenge_Id", challenge.Id},
            {"Challenge_Name", item.value("name", "")},
            {"Challenge_Type", item.value("type", "SINGLE")},
            {"status", state},
            {"status_readable", Readable[std::clamp(state, 0, 5)]},
            {"notes", item.value("notes", "")},
            {"date_progress", elapsed},
            {"date_start", DayText(start)},
            {"date_end", DayText(start + days{totalDays - 1})},
            {"minutes", item.value("minutes", 1)},
            {"days_per_week", item.value("days_per_week", 7)},
            {"weeks", weeks},
            {"is_challenge_owner", item.value("owner", 0LL) == userId},
            {"all_winners", winners},
            {"Max_Points", item.value("days_per_week", 7) * weeks},
            {"total_days", totalDays},
            {"days_left", totalDays - elapsed},
            {"days_diff", elapsed},
            {"ShareLink", ShareLink(item)},
            {"members", members}};
}

// Creates a challenge between the user and one opponent, named by address. It waits as Pending
// until the opponent answers, except that a coach with an account counts as having accepted at
// once.
Answer DemoBackend::StoreSingle(long long userId, const Body& body, const RecordedRequest&) {
    const std::string name = Trimmed(Text(body, "name"));
    const long long minutes = Number(body, "minutes"), weeks = Number(body, "weeks"), days = Number(body, "days");
    const std::string opponent = Trimmed(Text(body, "opponent"));
    if (name.empty() || minutes < 1 || minutes > 240 || weeks < 1 || weeks > 52 || days < 1 || days > 7 || opponent.empty())
        return Refused("challenge_invalid", "The challenge is not complete.");
    const json self = UserJson(userId);
    // The user is caught by the typed address here, and again below by the account that the
    // address leads to.
    if (Lower(opponent) == Lower(self.value("email", ""))) return Refused("102", "You cannot challenge yourself.");
    const long long coach = UserOfAddress(CoachAddress());
    const bool withCoach = !CoachAddress().empty() && Lower(opponent) == CoachAddress();
    // Stays 0 if the address has no account. The member entry then keeps the address under
    // "invited", which lets ChallengesOf hand it over when a user with that email turns up.
    const long long opponentId = withCoach ? coach : UserOfAddress(opponent);
    if (opponentId == userId) return Refused("102", "You cannot challenge yourself.");
    json item = {{"type", "SINGLE"}, {"name", name}, {"notes", Text(body, "notes")}, {"owner", userId},
                 {"start", DayText(Today(userId))}, {"weeks", weeks}, {"days_per_week", days}, {"minutes", minutes},
                 {"code", DemoSecrets::NewToken().substr(0, 10)}, {"state", withCoach && coach ? Active : Pending}};
    // The owner's own entry starts as Accepted and not Pending: Respond answers only Pending
    // entries, and UnreadCount counts them, so the owner is not asked to answer their own
    // challenge.
    item["members"] = json::array({{{"user_id", userId}, {"status", withCoach && coach ? Active : Accepted}},
                                   {{"user_id", opponentId}, {"invited", opponent}, {"status", withCoach && coach ? Active : Pending}}});
    // The insert must come before the notice, which carries the new challenge's id.
    const long long id = _store.Change("INSERT INTO challenges(item) VALUES(?)", json::array({item.dump()}));
    // The coach is not notified, having nothing to answer. For an address without an account the
    // id is 0 and Notify drops the message.
    if (!withCoach)
        Notify(opponentId, ChallengeReceived, DisplayName(userId) + " challenged you",
               name + ", " + std::to_string(minutes) + " minutes a day",
               {{"challenge_id", id}, {"challenge_status", Pending},
                {"members", json::array({{{"Email", self.value("email", "")}, {"Phone", ""}, {"username", DisplayName(userId)}}})}});
    return Json({{"message", "Challenge created"}, {"challenge", {{"Challenge_Id", id}, {"ShareLink", ShareLink(item)}}}});
}

// Creates a group challenge, which is Active from the beginning: its members join one by one
// through their own status, and nobody's answer holds up the rest. Without a readable start date
// it begins on the user's today.
Answer DemoBackend::StoreGroup(long long userId, const Body& body, const RecordedRequest&) {
    const std::string name = Trimmed(Text(body, "challengeName"));
    const long long minutes = Number(body, "minutes"), weeks = Number(body, "weeks");
    if (name.empty() || minutes < 1 || minutes > 240 || weeks < 1 || weeks > 52)
        return Refused("challenge_invalid", "The challenge is not complete.");
    const auto start = DemoProgress::ParseDay(Text(body, "start_date")).value_or(Today(userId));
    json item = {{"type", "GROUP"}, {"name", name}, {"notes", ""}, {"owner", userId}, {"start", DayText(start)},
                 {"weeks", weeks}, {"days_per_week", 7}, {"minutes", minutes},
                 {"code", DemoSecrets::NewToken().substr(0, 10)}, {"state", Active}};
    item["members"] = json::array({{{"user_id", userId}, {"status", Active}}});
    // A repeated group challenge invites its members again.
    if (auto earlier = FindChallenge(Number(body, "challenge_id")); earlier && MemberOf(earlier->Item, userId))
        for (const json& member : earlier->Item["members"])
            if (member.value("user_id", 0LL) != userId && member.value("user_id", 0LL) > 0)
                item["members"].push_back({{"user_id", member["user_id"]}, {"status", Pending}});
    const long long id = _store.Change("INSERT INTO challenges(item) VALUES(?)", json::array({item.dump()}));
    for (const json& member : item["members"])
        if (member["user_id"] != userId)
            Notify(member["user_id"], ChallengeReceived, DisplayName(userId) + " invited you to a group challenge", name,
                   {{"challenge_id", id}, {"is_group_challenge", true}});
    return Json({{"message", "Group challenge created"}, {"sharelink", ShareLink(item)}});
}

// Returns one tab of the user's challenges, a page at a time, with totals beside it.
Answer DemoBackend::GetChallenges(long long userId, const Body& body, const RecordedRequest&) {
    const int status = static_cast<int>(Number(body, "status"));
    const long long limit = std::clamp(Number(body, "limit", 10), 1LL, 100LL);
    // The "offset" counts pages, not rows: with a limit of 10, offset 2 skips 20 matching
    // challenges and returns the 21st to the 30th.
    const long long page = std::max(0LL, Number(body, "offset"));
    const DemoProgress::Day today = Today(userId);
    json rows = json::array();
    int counts[6] = {};
    long long skipped = 0;
    for (const Challenge& challenge : ChallengesOf(userId)) {
        const int state = StateOf(challenge, today);
        // Counted before the filter and the paging, so the totals cover all of the user's
        // challenges and are the same on each page.
        ++counts[std::clamp(state, 0, 5)];
        // A group challenge the user has not answered yet waits on the pending tab.
        const json* own = nullptr;
        for (const json& member : challenge.Item["members"])
            if (member.value("user_id", 0LL) == userId) own = &member;
        const bool waitsOnUser = challenge.Item.value("type", "") == "GROUP" && state == Active && own &&
                                 own->value("status", 0) == Pending;
        const int tab = waitsOnUser ? Pending : state;
        if (tab != status) continue;
        // Only challenges on the requested tab reach this line, so rows of other tabs do not use
        // up the offset. The loop runs on after the page is full because the counts need the rest.
        if (skipped++ < page * limit) continue;
        if (static_cast<long long>(rows.size()) < limit) rows.push_back(ChallengeRow(challenge, userId));
    }
    return Json({{"total_pending", counts[Pending]}, {"total_active", counts[Active]}, {"total_complete", counts[Completed]},
                 {"challenges", rows}});
}

// Accepts or declines one challenge, or every waiting one when the body names no "challenge_id".
// Both Accepted and Active are taken as a yes and are stored as Active.
Answer DemoBackend::Respond(long long userId, const Body& body, const RecordedRequest&) {
    const int answer = static_cast<int>(Number(body, "status"));
    if (answer != Accepted && answer != Active && answer != Rejected) return Refused("respond_invalid", "Accept or reject.");
    const bool all = !body.is_object() || !body.contains("challenge_id");
    const long long only = Number(body, "challenge_id");
    int answered = 0;
    for (Challenge challenge : ChallengesOf(userId)) {
        if (!all && challenge.Id != only) continue;
        json* own = MemberOf(challenge.Item, userId);
        // Only an entry still Pending can be answered, so a repeated request changes nothing and
        // sends no second notice to the owner.
        if (!own || own->value("status", 0) != Pending || challenge.Item.value("state", 0) == Cancelled) continue;
        const bool accepted = answer != Rejected;
        (*own)["status"] = accepted ? Active : Rejected;
        // In a single challenge the opponent's answer decides the whole challenge. In a group only
        // the user's own status changes, and the challenge goes on for the others.
        if (challenge.Item.value("type", "") == "SINGLE") {
            challenge.Item["state"] = accepted ? Active : Rejected;
            if (accepted) {
                // The start moves to the day of acceptance, so days spent waiting do not use up
                // the challenge. Sent on 1 March and accepted on 4 March, a one-week challenge
                // runs through 10 March.
                challenge.Item["start"] = DayText(Today(userId));
                for (json& member : challenge.Item["members"]) member["status"] = Active;
            }
        }
        Save(challenge);
        ++answered;
        const std::string who = DisplayName(userId);
        Notify(challenge.Item.value("owner", 0LL), accepted ? ChallengeAccepted : ChallengeRejected,
               who + (accepted ? " accepted your challenge" : " declined your challenge"), challenge.Item.value("name", ""),
               {{"challenge_id", challenge.Id}, {"challenge_status", accepted ? Active : Rejected}});
    }
    // Naming a challenge that cannot be answered is refused, while answering all with nothing
    // waiting still succeeds.
    if (answered == 0 && !all) return Refused("129", "This challenge was answered already.");
    return Ok(answer == Rejected ? "Challenge rejected" : "Challenge accepted");
}

// Respond tells single and group challenges apart by their stored type, so both routes can share
// it.
Answer DemoBackend::RespondGroup(long long userId, const Body& body, const RecordedRequest& request) {
    return Respond(userId, body, request);
}

// An owner ends the challenge for everybody; another member only leaves it, which in a single
// challenge also ends it. The row is kept with its new state or status and is not removed from the
// store.
Answer DemoBackend::CancelChallenge(long long userId, const Body& body, const RecordedRequest&) {
    auto challenge = FindChallenge(Number(body, "challenge_id"));
    if (!challenge || !MemberOf(challenge->Item, userId)) return Refused("challenge_unknown", "This challenge does not exist.");
    const bool owner = challenge->Item.value("owner", 0LL) == userId;
    if (owner) {
        challenge->Item["state"] = Cancelled;
        // The other members are told, but the owner is not. Open invitations are passed in with id
        // 0, which Notify ignores.
        for (const json& member : challenge->Item["members"])
            if (member.value("user_id", 0LL) != userId)
                Notify(member.value("user_id", 0LL), ChallengeCanceled, "Challenge cancelled",
                       challenge->Item.value("name", "") + " was cancelled",
                       {{"challenge_id", challenge->Id}, {"challenge_status", Cancelled},
                        {"is_group_challenge", challenge->Item.value("type", "") == "GROUP"}});
    } else {
        (*MemberOf(challenge->Item, userId))["status"] = Cancelled;
        if (challenge->Item.value("type", "") == "SINGLE") challenge->Item["state"] = Cancelled;
    }
    Save(*challenge);
    return Ok("Challenge deleted");
}

// Gathers the people the user has shared challenges with, each address once. Addresses are
// compared in lower case but returned as stored, and a person without an address is left out. As
// the challenges come newest first, the latest opponents lead the list.
Answer DemoBackend::Friends(long long userId, const Body&, const RecordedRequest&) {
    json members = json::array();
    std::vector<std::string> seen;
    for (const Challenge& challenge : ChallengesOf(userId))
        for (const json& member : challenge.Item["members"]) {
            const long long id = member.value("user_id", 0LL);
            if (id == userId) continue;
            const std::string address = id > 0 ? UserJson(id).value("email", "") : member.value("invited", "");
            if (address.empty() || std::find(seen.begin(), seen.end(), Lower(address)) != seen.end()) continue;
            seen.push_back(Lower(address));
            // An invitation holds an email or a phone number in the same field, so an address
            // without "@" is returned as a phone number.
            const bool phone = address.find('@') == std::string::npos;
            members.push_back({{"name", id > 0 ? DisplayName(id) : address}, {"email", phone ? "" : address},
                               {"phone", phone ? address : ""}, {"profilepic", ""}});
        }
    return Json({{"message", "Friends"}, {"members", members}});
}

// Joins the user to the challenge whose share code the body holds. The code stands in for
// membership, so all challenges are searched and not just the user's own. The checks run from the
// challenge to the person: the owner, a challenge that is over, an answer already given, then a
// free place.
Answer DemoBackend::ConfirmChallenge(long long userId, const Body& body, const RecordedRequest&) {
    const std::string code = Text(body, "code");
    for (const json& row : _store.Rows("SELECT id, item FROM challenges")) {
        Challenge challenge{row["id"].get<long long>(), json::parse(row["item"].get<std::string>(), nullptr, false)};
        // An empty code is ruled out explicitly, as it would otherwise match a challenge stored
        // without one.
        if (!challenge.Item.is_object() || code.empty() || challenge.Item.value("code", "") != code) continue;
        if (challenge.Item.value("owner", 0LL) == userId) return Refused("102", "You cannot challenge yourself.");
        const int state = StateOf(challenge, Today(userId));
        if (state == Cancelled) return Refused("127", "This challenge was cancelled.");
        if (state == Completed) return Refused("131", "This challenge is over.");
        if (state == Rejected) return Refused("130", "This challenge has expired.");
        // A member who is still Pending passes, so someone invited by address may also accept
        // through the link.
        if (json* own = MemberOf(challenge.Item, userId); own && own->value("status", 0) != Pending)
            return Refused("129", "You answered this challenge already.");
        bool joined = false;
        for (json& member : challenge.Item["members"]) {
            const long long id = member.value("user_id", 0LL);
            // An open invitation is taken by whoever follows its link first.
            if (id == userId || (id == 0 && challenge.Item.value("type", "") == "SINGLE")) {
                member["user_id"] = userId;
                member["status"] = Active;
                joined = true;
            }
        }
        if (!joined) {
            // A single challenge has just one place for an opponent, so when it belongs to another
            // account there is nothing left to join.
            if (challenge.Item.value("type", "") == "SINGLE") return Refused("128", "This challenge is full.");
            challenge.Item["members"].push_back({{"user_id", userId}, {"status", Active}});
        }
        if (challenge.Item.value("type", "") == "SINGLE") {
            challenge.Item["state"] = Active;
            for (json& member : challenge.Item["members"]) member["status"] = Active;
        }
        Save(challenge);
        Notify(challenge.Item.value("owner", 0LL), ChallengeAccepted, DisplayName(userId) + " joined your challenge",
               challenge.Item.value("name", ""), {{"challenge_id", challenge.Id}, {"challenge_status", Active}});
        return Ok("Challenge accepted");
    }
    return Refused("127", "This invitation is not known.");
}

// Sends the owner's invitation once more as a new notice and leaves the challenge as it is. In the
// answer "resend" is 0 when the notice was sent and 1 when it was not, with the reason in the
// message.
Answer DemoBackend::Resend(long long userId, const Body& body, const RecordedRequest&) {
    auto challenge = FindChallenge(Number(body, "challenge_id"));
    if (!challenge || challenge->Item.value("owner", 0LL) != userId) return Refused("challenge_unknown", "This challenge does not exist.");
    const long long to = Number(body, "user_id");
    const json* member = MemberOf(challenge->Item, to);
    // Testing for 0 matters here, as MemberOf would find an open invitation under that id and
    // there would be no inbox to write to.
    if (to <= 0 || !member) return Json({{"resend", 1}, {"message", "This invitation has no account to go to yet."}});
    if (member->value("status", 0) != Pending) return Json({{"resend", 1}, {"message", "This challenge was answered already."}});
    Notify(to, ChallengeReceived, DisplayName(userId) + " challenged you", challenge->Item.value("name", ""),
           {{"challenge_id", challenge->Id}, {"challenge_status", Pending}});
    return Json({{"resend", 0}, {"message", "Invitation sent again"}});
}

// Creates nothing: it returns the name, the notes and the other members' addresses, from which a
// new challenge can be made with a separate request. Any member may ask, not only the owner.
Answer DemoBackend::Rematch(long long userId, const Body& body, const RecordedRequest&) {
    auto challenge = FindChallenge(Number(body, "challenge_id"));
    if (!challenge || !MemberOf(challenge->Item, userId)) return Refused("challenge_unknown", "This challenge does not exist.");
    json opponent = json::array();
    for (const json& member : challenge->Item["members"]) {
        const long long id = member.value("user_id", 0LL);
        if (id == userId) continue;
        const std::string address = id > 0 ? UserJson(id).value("email", "") : member.value("invited", "");
        const bool phone = address.find('@') == std::string::npos;
        opponent.push_back({{"Email", phone ? "" : address}, {"Phone", phone ? address : ""}});
    }
    return Json({{"message", "Rematch ready"}, {"name", challenge->Item.value("name", "")},
                 {"notes", challenge->Item.value("notes", "")}, {"opponent", opponent}});
}

// Lists how far each active opponent is today in the user's active challenges. Somebody who shares
// two of them appears twice, as each challenge has its own target.
json DemoBackend::OpponentsProgress(long long userId) {
    json friends = json::array();
    const DemoProgress::Day today = Today(userId);
    for (const Challenge& challenge : ChallengesOf(userId)) {
        if (StateOf(challenge, today) != Active) continue;
        // The target is in seconds, like the sessions. Ten minutes are 600; after 240 seconds of
        // stretching 360 remain, and going past the target leaves 0 and not a negative number.
        const int target = challenge.Item.value("minutes", 1) * 60;
        for (const json& member : challenge.Item["members"]) {
            const long long id = member.value("user_id", 0LL);
            if (id == userId || id <= 0 || member.value("status", 0) != Active) continue;
            int seconds = 0;
            // Measured by the opponent's own day and not the user's, as the two may live in
            // different time zones.
            for (const auto& session : Sessions(id))
                if (session.LocalDay == Today(id)) seconds += session.Seconds;
            const json user = UserJson(id);
            friends.push_back({{"user_id", id}, {"first_name", user.value("firstname", "")}, {"last_name", user.value("lastname", "")},
                               {"profile_pic", ""}, {"is_stretching", false}, {"stretched_today", seconds > 0},
                               {"total_seconds", target}, {"seconds_remaining", std::max(0, target - seconds)}});
        }
    }
    return friends;
}

Answer DemoBackend::FriendsProgress(long long userId, const Body&, const RecordedRequest&) {
    return Json({{"message", "ok"}, {"friends", OpponentsProgress(userId)}});
}

// Sends a nudge to every member who may get one, narrowed to a single challenge by "challenge_id"
// and to a single person by "user_id" where these are given. Without either, someone in two active
// challenges with the user gets one for each.
Answer DemoBackend::Nudge(long long userId, const Body& body, const RecordedRequest&) {
    const long long only = Number(body, "user_id");
    int nudged = 0;
    for (const Challenge& challenge : ChallengesOf(userId)) {
        if (body.is_object() && body.contains("challenge_id") && Number(body, "challenge_id") != challenge.Id) continue;
        // Takes the decision from ChallengeRow, so the nudges that are sent agree with the
        // "can_get_nudge" that was shown.
        const json row = ChallengeRow(challenge, userId);
        for (const json& member : row["members"]) {
            if (member["can_get_nudge"] != 1 || (only > 0 && member["user_id"] != only)) continue;
            Notify(member["user_id"], Nudged, DisplayName(userId) + " nudged you", "Time to stretch!",
                   {{"challenge_id", challenge.Id}, {"challenge_status", Active}, {"last_sentence_bold", true}});
            ++nudged;
        }
    }
    if (nudged == 0) return Refused("nudge_none", "Nobody to nudge right now.");
    return Ok("Nudge sent");
}

// ---- the inbox ----

Answer DemoBackend::Notices(long long userId, const Body&, const RecordedRequest&) {
    json notices = json::array();
    for (const json& row : _store.Rows("SELECT id, item, is_read FROM notices WHERE user_id = ? ORDER BY id DESC LIMIT 50",
                                       json::array({userId}))) {
        json item = json::parse(row["item"].get<std::string>(), nullptr, false);
        if (!item.is_object()) continue;
        // The id and the read mark come from the row's own columns, since SetNoticesRead updates
        // only the column and leaves the stored JSON alone.
        item["id"] = row["id"];
        item["read_status"] = row["is_read"];
        notices.push_back(std::move(item));
    }
    return Json({{"notifications", notices}});
}

// Marks the user's whole inbox, including notices older than the fifty that Notices returns.
Answer DemoBackend::SetNoticesRead(long long userId, const Body&, const RecordedRequest&) {
    _store.Change("UPDATE notices SET is_read = 1 WHERE user_id = ?", json::array({userId}));
    return Ok("Notifications marked read");
}

// Gives two separate numbers: unread notices, and challenges that still wait for the user's
// answer. Reading a notice lowers the first but not the second.
Answer DemoBackend::UnreadCount(long long userId, const Body&, const RecordedRequest&) {
    const json unread = _store.Row("SELECT COUNT(*) AS n FROM notices WHERE user_id = ? AND is_read = 0", json::array({userId}));
    int pending = 0;
    for (const Challenge& challenge : ChallengesOf(userId)) {
        // MemberOf takes a changeable item because other callers write through its result; here
        // the member is only read, and the item belongs to a temporary copy.
        const json* own = MemberOf(const_cast<json&>(challenge.Item), userId);
        if (own && own->value("status", 0) == Pending && StateOf(challenge, Today(userId)) != Cancelled) ++pending;
    }
    return Json({{"count", unread["n"]}, {"pending_challenges", pending}});
}

// ---- seed ----

void DemoBackend::SeedIfEmpty() {
    // Any existing user means the store is in use, so the demo data is not added a second time.
    if (!_store.Row("SELECT user_id FROM users LIMIT 1").is_null()) return;
    struct Member {
        const char* First;
        const char* Last;
        const char* Email;
        std::vector<int> DaysAgo; // a routine on each, of Minutes
        int Minutes;
    };
    // Accounts without a password: they stand on the boards and in challenges, nobody signs in as them.
    const Member members[] = {
        {"Coach", "Ruvi", nullptr, {}, 0},
        {"Marta", "Ruiz", "marta@demo.invalid", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12},
        {"Jonas", "Berg", "jonas@demo.invalid", {1, 2, 3, 5, 6, 9}, 8},
        {"Aiko", "Sato", "aiko@demo.invalid", {0, 2, 4, 6}, 5},
    };
    // The day is taken in UTC, which is also the time zone the seeded accounts are given.
    const DemoProgress::Day today = std::chrono::floor<days>(_clock());
    std::vector<long long> ids;
    for (const Member& member : members) {
        // The entry without an email takes the address from the settings, so that StoreSingle
        // finds this account when the coach is challenged.
        const std::string email = member.Email ? member.Email : CoachAddress();
        json profile = {{"firstname", member.First}, {"lastname", member.Last}, {"username", Lower(member.First)},
                        {"birthdate", "1900-01-01"}, {"unit_type", "metric"}, {"keepmeup", 0},
                        {"show_challenge_icons", 1}, {"notification", 1}};
        const long long id = CreateUser(email, "", 1, "", "UTC", profile);
        _store.Change("UPDATE users SET confirmed = 1 WHERE user_id = ?", json::array({id}));
        ids.push_back(id);
        // Day 0 is today. An entry of 12 minutes becomes 720 seconds and 13 points.
        for (int ago : member.DaysAgo) {
            const json item = {{"routine_id", 0}, {"datetime", "seed-" + std::to_string(ago)}, {"poses_completed", 3},
                               {"friend_points", 0}};
            _store.Change("INSERT INTO history(user_id, local_day, local_time, seconds, points, item) VALUES(?, ?, ?, ?, ?, ?)",
                          json::array({id, DayText(today - days{ago}), "07:30:00", member.Minutes * 60, member.Minutes + 1, item.dump()}));
        }
    }
    // Two of them in a challenge of their own, for the boards and the friends' progress.
    json item = {{"type", "SINGLE"}, {"name", "Winter mornings"}, {"notes", ""}, {"owner", ids[1]},
                 {"start", DayText(today - days{3})}, {"weeks", 2}, {"days_per_week", 5}, {"minutes", 5},
                 {"code", DemoSecrets::NewToken().substr(0, 10)}, {"state", Active}};
    item["members"] = json::array({{{"user_id", ids[1]}, {"status", Active}}, {{"user_id", ids[2]}, {"status", Active}}});
    _store.Change("INSERT INTO challenges(item) VALUES(?)", json::array({item.dump()}));
    _seeded = ids;
}

// Does nothing if the demo account is missing or is the new account itself. Calling it twice for
// one user would add a second challenge.
void DemoBackend::WelcomeChallenge(long long userId) {
    // A new account finds a challenge from one of the demo's own users waiting on its Pending tab.
    const json marta = _store.Row("SELECT user_id FROM users WHERE email = ?", json::array({"marta@demo.invalid"}));
    if (marta.is_null() || marta["user_id"] == userId) return;
    const long long from = marta["user_id"];
    json item = {{"type", "SINGLE"}, {"name", "Morning mobility"}, {"notes", "Ten minutes before breakfast?"},
                 {"owner", from}, {"start", DayText(Today(userId))}, {"weeks", 4}, {"days_per_week", 5}, {"minutes", 10},
                 {"code", DemoSecrets::NewToken().substr(0, 10)}, {"state", Pending}};
    // The sender counts as having accepted, so only the new user's answer is open. The start
    // stored above is replaced by the day of acceptance when Respond answers it.
    item["members"] = json::array({{{"user_id", from}, {"status", Accepted}}, {{"user_id", userId}, {"status", Pending}}});
    const long long id = _store.Change("INSERT INTO challenges(item) VALUES(?)", json::array({item.dump()}));
    Notify(userId, ChallengeReceived, DisplayName(from) + " challenged you", "Morning mobility, 10 minutes a day",
           {{"challenge_id", id}, {"challenge_status", Pending},
            {"members", json::array({{{"Email", "marta@demo.invalid"}, {"Phone", ""}, {"username", DisplayName(from)}}})}});
}

// ---- leaderboards ----

std::vector<DemoBackend::Place> DemoBackend::Board(int type, DemoProgress::Day first, DemoProgress::Day last,
                                                   long long leaveOutLatestOf) {
    std::vector<Place> places;
    for (const json& row : _store.Rows("SELECT user_id FROM users ORDER BY user_id")) {
        const long long id = row["user_id"].get<long long>();
        auto sessions = Sessions(id);
        if (id == leaveOutLatestOf && !sessions.empty()) {
            // The latest upload, by its id: the place before it.
            const json latest = _store.Row("SELECT local_day, local_time FROM history WHERE user_id = ? ORDER BY id DESC", json::array({id}));
            const auto day = DemoProgress::ParseDay(latest.value("local_day", ""));
            for (auto it = sessions.begin(); day && it != sessions.end(); ++it)
                if (it->LocalDay == *day) {
                    // Erasing makes the iterator invalid, so the loop has to stop here; at most
                    // one session is taken away.
                    sessions.erase(it);
                    break;
                }
        }
        std::vector<DemoProgress::Session> within;
        for (const auto& session : sessions)
            if (session.LocalDay >= first && session.LocalDay <= last) within.push_back(session);
        int value = 0;
        if (type == 1) value = DemoProgress::LongestStreak(within);
        else if (type == 2) value = DemoProgress::TotalMinutes(within);
        else value = static_cast<int>(within.size());
        places.push_back({id, value});
    }
    // Highest first; an equal value keeps the older account first.
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.Value > b.Value; });
    return places;
}

// Ranks by the streak each user is on now, with each user's own today as its end.
Answer DemoBackend::TopTen(long long userId, const Body&, const RecordedRequest&) {
    std::vector<Place> places;
    for (const json& row : _store.Rows("SELECT user_id FROM users ORDER BY user_id")) {
        const long long id = row["user_id"].get<long long>();
        places.push_back({id, DemoProgress::CurrentStreak(Sessions(id), Today(id))});
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.Value > b.Value; });
    json rows = json::array();
    for (size_t i = 0; i < places.size(); ++i) {
        const bool self = places[i].UserId == userId;
        // The user is listed even outside the top ten, with the real placement: someone in 14th
        // place comes as an eleventh row numbered 14.
        if (i >= 10 && !self) continue;
        rows.push_back({{"placement", i + 1}, {"user", DisplayName(places[i].UserId)}, {"pic", ""},
                        {"days", places[i].Value}, {"is_self", self}});
    }
    return Json({{"message", "Top ten by consecutive days"}, {"leaderboard", rows}});
}

// Sorts the users into four ranges by their current streak and gives each range's share. A streak
// of 0 falls into none of them, so such users do not count towards the total, and "current_user"
// stays empty for them.
Answer DemoBackend::StreakShares(long long userId, const Body&, const RecordedRequest&) {
    struct Range {
        const char* Name;
        int Min;
        int Max; // 0: no upper end
    };
    // The ranges must not overlap, or a user would be counted twice. A further range also needs
    // the array of counts and the loops to grow beyond 4.
    static const Range ranges[] = {{"Starter", 1, 6}, {"Regular", 7, 20}, {"Committed", 21, 59}, {"Legend", 60, 0}};
    int counts[4] = {}, total = 0;
    std::string mine;
    for (const json& row : _store.Rows("SELECT user_id FROM users")) {
        const long long id = row["user_id"].get<long long>();
        const int streak = DemoProgress::CurrentStreak(Sessions(id), Today(id));
        for (int i = 0; i < 4; ++i)
            if (streak >= ranges[i].Min && (ranges[i].Max == 0 || streak <= ranges[i].Max)) {
                ++counts[i];
                ++total;
                if (id == userId) mine = ranges[i].Name;
            }
    }
    json board = {{"Total", total}, {"current_user", mine}};
    json meta = json::array();
    for (int i = 0; i < 4; ++i) {
        // Adding half the total rounds to the nearest whole number: 2 of 3 give (200 + 1) / 3 = 67
        // and 1 of 3 gives 33. Each range is rounded by itself, so the shares need not add up to
        // 100. The total is tested first to avoid dividing by zero.
        const int percent = total > 0 ? (100 * counts[i] + total / 2) / total : 0;
        board[ranges[i].Name] = {{"percentage", std::to_string(percent)}};
        // A range without an upper end has null as its "max", so that 0 is not read as a limit.
        meta.push_back({{"name", ranges[i].Name}, {"min", ranges[i].Min}, {"max", ranges[i].Max ? json(ranges[i].Max) : json()}});
    }
    return Json({{"message", "Consecutive days percentage"}, {"leaderboard", board}, {"meta", meta}});
}

// Answers with the full board for the week, month or year around a date, and with the user's
// position before and after their latest upload.
Answer DemoBackend::FilteredBoard(long long userId, const Body&, const RecordedRequest& request) {
    // Missing values and values that are not numbers become 0 and are refused by the range check,
    // which also keeps the index into the tables of keys and messages below valid.
    const int type = std::atoi(QueryValue(request.Query, "type").c_str());
    const int period = std::atoi(QueryValue(request.Query, "period").c_str());
    if (type < 1 || type > 3 || period < 1 || period > 3)
        return Json({{"errors", {{"type", "The type and the period are 1, 2 or 3."}}}}, 422);
    // Only the first ten characters count, so a time behind the date is ignored. An unreadable or
    // missing date means the user's today.
    const DemoProgress::Day day = DemoProgress::ParseDay(QueryValue(request.Query, "date").substr(0, 10)).value_or(Today(userId));
    const std::chrono::year_month_day date{day};
    DemoProgress::Day first = day, last = day;
    if (period == 1) {
        // Weeks begin on Sunday, which has the encoding 0. Wednesday 8 May 2024 is 3, giving 5 May
        // to 11 May.
        first = day - days{std::chrono::weekday{day}.c_encoding()};
        last = first + days{6};
    } else if (period == 2) {
        first = std::chrono::sys_days{date.year() / date.month() / 1};
        // The calendar type finds the month's last day, so leap years need no special case.
        last = std::chrono::sys_days{date.year() / date.month() / std::chrono::last};
    } else {
        first = std::chrono::sys_days{date.year() / 1 / 1};
        last = std::chrono::sys_days{date.year() / 12 / 31};
    }
    const auto places = Board(type, first, last, 0);
    // The same board without the user's latest session. If that session moved the user from fifth
    // to third, the old position is 5 and the new one 3.
    const auto before = Board(type, first, last, userId);
    // The first entry is only there so that the type, 1 to 3, can be the index. The order must
    // match the meaning of the types in Board.
    static const char* const Keys[] = {"", "days", "minutes", "unique_workouts"};
    static const char* const Messages[] = {"", "Leaderboard by consecutive days", "Leaderboard by minutes", "Leaderboard by workouts"};
    json rows = json::array();
    int newPosition = 0, oldPosition = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        const bool self = places[i].UserId == userId;
        if (self) newPosition = static_cast<int>(i + 1);
        rows.push_back({{"placement", i + 1}, {"user", DisplayName(places[i].UserId)}, {"pic", ""},
                        {Keys[type], places[i].Value}, {"is_self", self}});
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i].UserId == userId) oldPosition = static_cast<int>(i + 1);
    return Json({{"message", Messages[type]}, {"leaderboard", rows}, {"old_position", oldPosition}, {"new_position", newPosition}});
}

} // namespace loopback
