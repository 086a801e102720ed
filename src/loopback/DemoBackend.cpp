/*
 * Answers an app's requests from a local store, so that accounts, goals, routines, history, badges
 * and favourites persist between calls. Start creates the shared back end and Attach registers the
 * routes. RoutePublic passes a handler the parsed body; RouteUser first turns the bearer token
 * into a user id. Both hold the store's lock for the whole handler, so handlers and helpers call
 * each other without locking. Points are fixed when a session is uploaded, while streaks, totals
 * and goal progress are worked out again from the stored sessions on each request.
 */
#include "loopback/DemoBackend.h"
#include "loopback/DemoLanguages.h"

#include "loopback/DemoReply.h"
#include "loopback/DemoSecrets.h"
#include "loopback/DemoServer.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <ctime>
#include <set>
#include <utility>

namespace loopback {
namespace {

using nlohmann::json;
using namespace demo;

// These numbers are stored in users.account_type, so changing one would cut existing rows off from
// the code that looks for them. GuestUpdate moves an account from the guest value to the e-mail
// value.
const int GuestAccount = 3;
const int EmailAccount = 1;
const std::chrono::hours SecureCodeLifetime{1};

std::string BearerToken(const RecordedRequest& request) {
    const std::string header = request.Header("Authorization");
    const std::string prefix = "Bearer ";
    // An empty result stands for no usable token. The comparison is case-sensitive and copes with
    // a header shorter than the prefix; "Bearer abc" yields "abc".
    if (header.compare(0, prefix.size(), prefix) != 0) return {};
    return Trimmed(header.substr(prefix.size()));
}

// The fields of a multipart/form-data body by name (files too, as their bytes).
std::map<std::string, std::string> FormFields(const RecordedRequest& request) {
    std::map<std::string, std::string> fields;
    const std::string type = request.Header("Content-Type");
    // Without a boundary the parts cannot be told apart, so the result is an empty map and the
    // caller sees a form with no fields.
    const auto at = type.find("boundary=");
    if (at == std::string::npos) return fields;
    std::string boundary = type.substr(at + 9);
    // Other parameters may follow the boundary after a semicolon, and the boundary may be quoted;
    // neither the rest nor the quotes appear in the body's delimiter lines.
    if (auto end = boundary.find(';'); end != std::string::npos) boundary.resize(end);
    if (boundary.size() >= 2 && boundary.front() == '"') boundary = boundary.substr(1, boundary.size() - 2);
    // In the body each delimiter is the header's boundary with two dashes in front.
    const std::string delimiter = "--" + boundary;
    const std::string& body = request.Body;
    size_t position = body.find(delimiter);
    while (position != std::string::npos) {
        position += delimiter.size();
        // Two more dashes straight after a delimiter mark the end of the form. When the body ends
        // right at the delimiter, compare simply finds no match.
        if (body.compare(position, 2, "--") == 0) break;
        const size_t headersEnd = body.find("\r\n\r\n", position);
        if (headersEnd == std::string::npos) break;
        const std::string headers = body.substr(position, headersEnd - position);
        // The line break before a delimiter belongs to the delimiter, not to the value, so
        // searching for both together keeps the value's bytes exact. Starting right after the
        // blank line lets an empty value be found as well.
        const size_t next = body.find("\r\n" + delimiter, headersEnd + 4);
        if (next == std::string::npos) break;
        const auto nameAt = headers.find("name=\"");
        if (nameAt != std::string::npos) {
            // The offset 6 is the length of name=" and leads to the first character of the field's
            // name. A name that occurs twice keeps the value of its last part.
            const auto nameEnd = headers.find('"', nameAt + 6);
            if (nameEnd != std::string::npos)
                fields[headers.substr(nameAt + 6, nameEnd - nameAt - 6)] = body.substr(headersEnd + 4, next - headersEnd - 4);
        }
        // Skips the line break, so position is at the next delimiter again, as the top of the loop
        // expects.
        position = next + 2;
    }
    return fields;
}

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Indexed by weekday::c_encoding, which counts from Sunday as 0, so the order must not change.
const char* const DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string HoursAndMinutes(int minutes) {
    char text[32];
    // Minutes are padded to two digits: 125 gives "2h 05m".
    std::snprintf(text, sizeof text, "%dh %02dm", minutes / 60, minutes % 60);
    return text;
}

json BadgeJson(const DemoProgress::Badge& badge, bool won) {
    return {{"id", badge.Id}, {"title", badge.Title}, {"description", badge.Description}, {"type", badge.Type},
            {"image", ""}, {"status", won ? 1 : 0}};
}

// Serves two purposes: NewProfile fills these keys with empty text, and UpdateProfile copies just
// these from a form. Settings such as keepmeup are left out, so a profile form cannot change them.
const char* const ProfileKeys[] = {"firstname", "lastname", "phone", "username", "birthdate", "profilepic",
                                   "height", "weight", "gender", "unit_type"};

json NewProfile(const std::string& firstName, const std::string& lastName, int keepMeUp) {
    json profile = json::object();
    // The blanks come first because the lines after them overwrite some of the same keys. With
    // every key present, readers get text even for what the user has not filled in.
    for (const char* key : ProfileKeys) profile[key] = "";
    profile["firstname"] = firstName;
    profile["lastname"] = lastName;
    profile["birthdate"] = "1900-01-01";
    profile["unit_type"] = "metric";
    profile["keepmeup"] = keepMeUp;
    profile["show_challenge_icons"] = 1;
    profile["notification"] = 1;
    return profile;
}

} // namespace

std::unique_ptr<Server> DemoBackend::Start(const std::filesystem::path& demoFolder, const std::filesystem::path& dataFolder,
                                           int port, int listeningSocket, const std::filesystem::path& extraMedia) {
    // Has to be owned by a shared_ptr, since Attach and the route helpers call weak_from_this and
    // shared_from_this.
    auto backend = std::make_shared<DemoBackend>(dataFolder);
    // Holds references to Start's own variables, so it can be used only while Start is running.
    auto setUp = [&](Server& server) {
        backend->Attach(server, demoFolder);
        DemoLanguages::Attach(server, demoFolder);
        server.ServeFolder("/media/", demoFolder / "media");
        if (!extraMedia.empty()) server.ServeFolder("/media/", extraMedia);
    };
    // With a socket that is already listening, the set-up goes to the constructor; with a port
    // number it is applied further down, once the port is known to be open. Either way it runs for
    // one server.
    auto server = listeningSocket >= 0 ? std::make_unique<Server>(listeningSocket, setUp) : std::make_unique<Server>(port);
    // The caller gets null when the server has no port, and has to check for it.
    if (server->Port() < 0) return nullptr;
    if (listeningSocket < 0) setUp(*server);
    return server;
}

// The clock can be supplied from outside, and token expiry, code expiry, timestamps and each
// user's current day all follow it. An empty clock falls back to the system's.
DemoBackend::DemoBackend(const std::filesystem::path& dataFolder, Clock clock, bool seed)
    : _clock(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); })) {
    if (_store.Open(dataFolder))
        platform::Log::Info("demo back end: state kept in " + _store.File().string());
    if (seed) SeedIfEmpty();
}

std::string DemoBackend::Now() const {
    // Gives UTC text with the widest unit first, so comparing two such texts also compares their
    // times, and the first ten characters are the date, which SetFavorite relies on. gmtime_r
    // writes to the local tm, not to a buffer shared between threads.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(_clock());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// ---- routing and the token check ----

DemoBackend::Caller DemoBackend::Identify(const RecordedRequest& request) {
    // Sorts a request by its token: none, not on record, too old, or valid. The table holds
    // digests, so the token is digested before the lookup.
    const std::string token = BearerToken(request);
    if (token.empty()) return {};
    const json row = _store.Row("SELECT user_id, issued_at FROM tokens WHERE token_hash = ?",
                                json::array({DemoSecrets::TokenDigest(token)}));
    if (row.is_null()) return {Caller::Kind::Unknown, 0};
    const auto issued = std::chrono::system_clock::time_point(std::chrono::seconds(row["issued_at"].get<long long>()));
    // An age of exactly TokenLifetime still counts as valid. The user id is returned for an
    // expired token too, because RefreshToken needs it to issue a new one.
    const auto kind = _clock() - issued > TokenLifetime ? Caller::Kind::Expired : Caller::Kind::Valid;
    return {kind, row["user_id"].get<long long>()};
}

void DemoBackend::Attach(Server& server, const std::filesystem::path& demoFolder) {
    // The check for the fixed answers holds a weak pointer, so it does not keep the back end alive
    // by itself. A token that is present but not on record is refused; in the other cases nullopt
    // lets the fixed answer go out.
    std::weak_ptr<DemoBackend> weak = weak_from_this();
    // The fixed answers stay for what is not kept here, behind the same token check.
    DemoServer::LoadRoutes(server, demoFolder, [weak](const RecordedRequest& request) -> std::optional<Answer> {
        auto self = weak.lock();
        if (self && self->Identify(request).Is == Caller::Kind::Unknown) return Answer::Unauthorized();
        return std::nullopt;
    });

    RoutePublic(server, "POST", "/api/signup", &DemoBackend::Signup);
    RoutePublic(server, "POST", "/api/login", &DemoBackend::Login);
    RoutePublic(server, "POST", "/api/guest_login", &DemoBackend::GuestLogin);
    RoutePublic(server, "POST", "/api/guest_update", &DemoBackend::GuestUpdate);
    RoutePublic(server, "POST", "/api/token/refresh", &DemoBackend::RefreshToken);
    RoutePublic(server, "POST", "/api/logout", &DemoBackend::Logout);
    RoutePublic(server, "POST", "/api/resend_verify_email", &DemoBackend::ResendVerifyEmail);
    RoutePublic(server, "POST", "/api/forgot", &DemoBackend::Forgot);
    RoutePublic(server, "POST", "/api/securecode", &DemoBackend::SecureCode);
    RoutePublic(server, "POST", "/api/reset", &DemoBackend::Reset);
    RouteUser(server, "POST", "/api/users/changepassword", &DemoBackend::ChangePassword);
    RouteUser(server, "POST", "/api/delete_logout_user", &DemoBackend::DeleteUser);

    RouteUser(server, "GET", "/api/users/getmyprofile", &DemoBackend::GetProfile);
    RouteUser(server, "POST", "/api/users/update", &DemoBackend::UpdateProfile);
    RouteUser(server, "POST", "/api/users/keepmeup", &DemoBackend::SetKeepMeUp);
    RouteUser(server, "POST", "/api/users/notification", &DemoBackend::SetNotification);
    RouteUser(server, "POST", "/api/users/show_challenge_icons", &DemoBackend::SetChallengeIcons);
    RouteUser(server, "GET", "/api/goals/get", &DemoBackend::GetGoal);
    RouteUser(server, "POST", "/api/goals/add", &DemoBackend::AddGoal);
    RouteUser(server, "POST", "/api/goals/update", &DemoBackend::UpdateGoal);
    RouteUser(server, "POST", "/api/favorites/list", &DemoBackend::ListFavorites);
    RouteUser(server, "POST", "/api/favorites/set", &DemoBackend::SetFavorite);
    RouteUser(server, "POST", "/api/favorites/delete", &DemoBackend::DeleteFavorite);

    // Compose works from the loaded routine data, so these two routes are added only when loading
    // succeeds. Both paths lead to the same handler.
    if (_routines.Load(demoFolder)) {
        RouteUser(server, "POST", "/api/routines/get_new", &DemoBackend::NewRoutine);
        RouteUser(server, "POST", "/api/routines/get_new_onboarding", &DemoBackend::NewRoutine);
    }
    RouteUser(server, "POST", "/api/routines/update", &DemoBackend::UploadHistory);
    RouteUser(server, "POST", "/api/users/update_timezone", &DemoBackend::UpdateTimezone);
    RouteUser(server, "POST", "/api/dashboard/weekly", &DemoBackend::Weekly);
    RouteUser(server, "POST", "/api/dashboard/monthly", &DemoBackend::Monthly);
    RouteUser(server, "POST", "/api/dashboard/history", &DemoBackend::HistoryPage);
    RouteUser(server, "GET", "/api/users/highest_consecutive_day", &DemoBackend::HighestStreak);
    RouteUser(server, "GET", "/api/dashboard/lifetime", &DemoBackend::Lifetime);
    RouteUser(server, "POST", "/api/badges/user_badges", &DemoBackend::UserBadges);
    RouteUser(server, "POST", "/api/badges/top_badges", &DemoBackend::TopBadges);
    RouteUser(server, "GET", "/api/home_screen", &DemoBackend::HomeScreen);
    AttachSocial(server);
}

void DemoBackend::RoutePublic(Server& server, const char* method, const char* path, PublicHandler handler) {
    // The lambda's shared_ptr keeps the back end alive for as long as the server keeps the route,
    // which is why Start can return the server alone.
    server.Route(method, path, [self = shared_from_this(), handler](const RecordedRequest& request) {
        // With exceptions turned off, a body that is not JSON becomes a discarded value instead of
        // throwing. An empty body is read as an empty object.
        const json body = json::parse(request.Body.empty() ? std::string("{}") : request.Body, nullptr, false);
        // Held until the handler returns, so a check followed by a write, such as looking for an
        // address and then inserting the account, cannot interleave with another request that
        // takes this lock.
        std::lock_guard lock(self->_store.Lock());
        return ((*self).*handler)(body, request);
    });
}

void DemoBackend::RouteUser(Server& server, const char* method, const char* path, UserHandler handler) {
    server.Route(method, path, [self = shared_from_this(), handler](const RecordedRequest& request) {
        // Taken before Identify, which already reads the store, so the user found there cannot be
        // deleted by another locked handler before this one has finished.
        std::lock_guard lock(self->_store.Lock());
        const Caller caller = self->Identify(request);
        if (caller.Is == Caller::Kind::NoToken || caller.Is == Caller::Kind::Unknown) return Answer::Unauthorized();
        // Not 401: the app answers a token error with a refresh, a 401 with a sign-out.
        if (caller.Is == Caller::Kind::Expired) return Refused("token_expired", "Your session has expired.", 400);
        // Parsed after the token check, so a refused request costs no parsing. A multipart body
        // ends up as a discarded value here; UpdateProfile reads the raw request instead.
        const json body = json::parse(request.Body.empty() ? std::string("{}") : request.Body, nullptr, false);
        return ((*self).*handler)(caller.UserId, body, request);
    });
}

// ---- accounts ----

long long DemoBackend::CreateUser(const std::string& email, const std::string& password, int accountType,
                                  const std::string& deviceId, const std::string& timezone, const json& profile) {
    // An account without a password, as GuestLogin makes it, gets an empty hash instead of the
    // hash of an empty text.
    const std::string hash = password.empty() ? std::string() : DemoSecrets::HashPassword(password);
    const std::string now = Now();
    // Change returns the new row's id here, and callers take 0 as a failure. A missing address is
    // stored as null, not as empty text, which is how UserJson and UpdateProfile recognise an
    // account without one.
    const long long id = _store.Change(
        "INSERT INTO users(email, password_hash, account_type, device_id, timezone, profile, created_at, updated_at) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
        json::array({email.empty() ? json() : json(email), hash, accountType, deviceId, timezone, profile.dump(), now, now}));
    // Runs after the insert because the challenge needs the new id, and is skipped when the insert
    // failed.
    if (id > 0 && (!password.empty() || accountType == GuestAccount)) WelcomeChallenge(id);
    return id;
}

std::string DemoBackend::IssueToken(long long userId) {
    // The plain token exists only in the return value; the table gets its digest, so a lost token
    // cannot be looked up and has to be replaced by a new one.
    const std::string token = DemoSecrets::NewToken();
    // Stored as whole seconds since the epoch, the unit Identify turns back into a time point.
    const auto issued = std::chrono::duration_cast<std::chrono::seconds>(_clock().time_since_epoch()).count();
    _store.Change("INSERT INTO tokens(token_hash, user_id, issued_at) VALUES(?, ?, ?)",
                  json::array({DemoSecrets::TokenDigest(token), userId, issued}));
    return token;
}

// Puts together the user object the app receives from table columns and the JSON text in the
// profile column. An unknown id gives an empty object, and a profile that cannot be read is
// replaced by a blank one, so the answer keeps its fields.
json DemoBackend::UserJson(long long userId) {
    const json row = _store.Row("SELECT * FROM users WHERE user_id = ?", json::array({userId}));
    if (row.is_null()) return json::object();
    json profile = json::parse(row["profile"].get<std::string>(), nullptr, false);
    if (!profile.is_object()) profile = NewProfile("", "", 0);
    const std::string id = std::to_string(userId);
    json user = json::object();
    user["user_id"] = userId;
    user["firstname"] = profile.value("firstname", "");
    user["lastname"] = profile.value("lastname", "");
    // A guest has no address, so one is made up from the id under the reserved .invalid domain. It
    // exists in the answer and is not written to the store.
    user["email"] = row["email"].is_string() ? row["email"].get<std::string>() : "guest-" + id + "@demo.invalid";
    user["phone"] = profile.value("phone", "");
    const std::string username = profile.value("username", "");
    // A guest without a user name is shown as "guest" plus the id, so user 7 becomes "guest7".
    // Other accounts keep their empty name.
    user["username"] = username.empty() && row["account_type"] == GuestAccount ? "guest" + id : username;
    user["keepmeup"] = profile.value("keepmeup", 0);
    user["show_challenge_icons"] = profile.value("show_challenge_icons", 1);
    user["notification"] = profile.value("notification", 1);
    user["birthdate"] = profile.value("birthdate", "1900-01-01");
    user["profilepic"] = profile.value("profilepic", "");
    user["height"] = profile.value("height", "");
    user["weight"] = profile.value("weight", "");
    user["gender"] = profile.value("gender", "");
    user["created_at"] = row["created_at"];
    user["updated_at"] = row["updated_at"];
    user["unit_type"] = profile.value("unit_type", "metric");
    user["account_type"] = row["account_type"];
    return user;
}

// Each call adds another token and leaves the earlier ones alone, so a user can be signed in on
// several devices. RefreshToken removes the old token itself before it comes here.
Answer DemoBackend::SignedIn(long long userId, const char* message) {
    return Json({{"message", message}, {"token", IssueToken(userId)}, {"user", UserJson(userId)}});
}

// Shared by Signup and GuestUpdate, so both refuse with the same codes. nullopt means that the
// account may be made; the address's form is checked before the store is asked.
std::optional<Answer> DemoBackend::RefusedNewAccount(const std::string& email, const std::string& password) {
    if (!LooksLikeEmail(email)) return Refused("003", "The e-mail address is not valid.");
    if (password.empty()) return Refused("010", "A password is needed.");
    if (!_store.Row("SELECT user_id FROM users WHERE email = ?", json::array({email})).is_null())
        return Refused("009", "This e-mail address is already registered.");
    return std::nullopt;
}

long long DemoBackend::GuestOfDevice(const std::string& device) {
    // Guests who sent no device id are stored with empty text, so without this check they would
    // all be taken for the same guest.
    if (device.empty()) return 0;
    // The account type is part of the search: once GuestUpdate has turned a guest into an e-mail
    // account, the device no longer leads to it, and the next guest sign-in makes a new guest.
    const json row = _store.Row("SELECT user_id FROM users WHERE device_id = ? AND account_type = ?",
                                json::array({device, GuestAccount}));
    return row.is_null() ? 0 : row["user_id"].get<long long>();
}

Answer DemoBackend::Signup(const Body& body, const RecordedRequest&) {
    const std::string email = Trimmed(Text(body, "email"));
    const std::string password = Text(body, "password");
    // The refusal comes before CreateUser, so a rejected sign-up leaves no row behind.
    if (auto refused = RefusedNewAccount(email, password)) return *refused;
    const long long id = CreateUser(email, password, EmailAccount, Text(body, "device_id"), Text(body, "timezone"),
                                    NewProfile(Text(body, "firstname"), Text(body, "lastname"), static_cast<int>(Number(body, "keepmeup"))));
    if (id == 0) return Refused("010", "The account could not be created.");
    platform::Log::Info("demo back end: account " + std::to_string(id) + " signed up; its address is confirmed by "
                        "the resend of the confirmation mail");
    return Json({{"message", "Account created"}, {"token", IssueToken(id)}, {"user", {{"user_id", id}}}});
}

Answer DemoBackend::Login(const Body& body, const RecordedRequest&) {
    const std::string email = Trimmed(Text(body, "email"));
    const json row = _store.Row("SELECT user_id, password_hash, confirmed FROM users WHERE email = ?", json::array({email}));
    if (email.empty() || row.is_null()) return Refused("008", "This e-mail address is not registered.");
    // The password is checked before the confirmation, so "please confirm" is told only to someone
    // who knows the password.
    if (!DemoSecrets::PasswordMatches(row["password_hash"].get<std::string>(), Text(body, "password")))
        return Refused("002", "The password is not correct.");
    // The sign-in right after the sign-up comes before any mail could be confirmed.
    if (row["confirmed"] == 0 && !Flag(body, "signup"))
        return Refused("001", "Please confirm your e-mail address first.");
    const long long id = row["user_id"].get<long long>();
    // A request without a time zone leaves the stored one as it was.
    if (const std::string zone = Text(body, "timezone"); !zone.empty())
        _store.Change("UPDATE users SET timezone = ? WHERE user_id = ?", json::array({zone, id}));
    return SignedIn(id, "Signed in");
}

Answer DemoBackend::GuestLogin(const Body& body, const RecordedRequest&) {
    // A device that was a guest before is the same guest again.
    const std::string device = Text(body, "device_id");
    // An id of 0 means no guest was found for the device, and a second 0 after CreateUser means
    // that the insert failed.
    long long id = GuestOfDevice(device);
    if (id == 0) id = CreateUser("", "", GuestAccount, device, Text(body, "timezone"), NewProfile("Guest", "", 0));
    if (id == 0) return Refused("010", "The guest account could not be made.");
    return SignedIn(id, "Welcome!");
}

Answer DemoBackend::GuestUpdate(const Body& body, const RecordedRequest& request) {
    const std::string email = Trimmed(Text(body, "email"));
    const std::string password = Text(body, "password");
    if (auto refused = RefusedNewAccount(email, password)) return *refused;
    // The guest is found by its device, else by a token the request may carry.
    long long id = GuestOfDevice(Text(body, "device_id"));
    // The device's guest comes first; the token counts only when no guest was found and it has not
    // expired.
    if (const Caller caller = Identify(request); id == 0 && caller.Is == Caller::Kind::Valid) id = caller.UserId;
    // With nobody to convert, the request is treated as an ordinary sign-up, which runs the same
    // checks again on unchanged data.
    if (id == 0) return Signup(body, request);
    json profile = json::parse(_store.Row("SELECT profile FROM users WHERE user_id = ?", json::array({id}))["profile"]
                                   .get<std::string>(), nullptr, false);
    if (!profile.is_object()) profile = NewProfile("", "", 0);
    // The stored profile is changed in place, so fields the form does not send, such as height or
    // the notification setting, survive the conversion.
    profile["firstname"] = Text(body, "firstname");
    profile["lastname"] = Text(body, "lastname");
    profile["keepmeup"] = Number(body, "keepmeup");
    // The row keeps its user_id, so history, badges and favourites gathered as a guest belong to
    // the new account without being copied.
    _store.Change("UPDATE users SET email = ?, password_hash = ?, account_type = ?, profile = ?, updated_at = ? WHERE user_id = ?",
                  json::array({email, DemoSecrets::HashPassword(password), EmailAccount, profile.dump(), Now(), id}));
    return SignedIn(id, "Account created");
}

Answer DemoBackend::RefreshToken(const Body&, const RecordedRequest& request) {
    const Caller caller = Identify(request);
    // An expired token is welcome here, since replacing it is what the app calls this for. A token
    // that is missing or not on record gets a 401, which the app answers with a sign-out.
    if (caller.Is != Caller::Kind::Valid && caller.Is != Caller::Kind::Expired)
        return Refused("token_invalid", "Please sign in again.", 401);
    // Removing the old token first means it can be exchanged once; a second try finds no row and
    // is refused.
    _store.Change("DELETE FROM tokens WHERE token_hash = ?", json::array({DemoSecrets::TokenDigest(BearerToken(request))}));
    return SignedIn(caller.UserId, "Token refreshed");
}

Answer DemoBackend::Logout(const Body&, const RecordedRequest& request) {
    // Deletes the token that was sent and no other, so other devices stay signed in. A request
    // without a token is answered as a success too.
    if (const std::string token = BearerToken(request); !token.empty())
        _store.Change("DELETE FROM tokens WHERE token_hash = ?", json::array({DemoSecrets::TokenDigest(token)}));
    return Ok("Signed out");
}

Answer DemoBackend::ResendVerifyEmail(const Body& body, const RecordedRequest&) {
    // The demo sends no mail: asking for the confirmation mail confirms the address.
    _store.Change("UPDATE users SET confirmed = 1 WHERE email = ?", json::array({Trimmed(Text(body, "email"))}));
    return Ok("Confirmation sent");
}

Answer DemoBackend::Forgot(const Body& body, const RecordedRequest&) {
    const std::string email = Trimmed(Text(body, "email"));
    if (_store.Row("SELECT user_id FROM users WHERE email = ?", json::array({email})).is_null())
        return Refused("015", "This e-mail address is not registered.");
    // The address is known to exist at this point, so a code is stored only for an account.
    const std::string code = DemoSecrets::NewSecureCode();
    const auto issued = std::chrono::duration_cast<std::chrono::seconds>(_clock().time_since_epoch()).count();
    // The lower-case address is the key, because SecureCode and Reset look it up in lower case
    // whatever the user typed. OR REPLACE swaps out an earlier code as long as the table treats
    // the address as unique.
    _store.Change("INSERT OR REPLACE INTO secure_codes(email, code, issued_at) VALUES(?, ?, ?)",
                  json::array({Lower(email), code, issued}));
    // The demo's stand-in for the mail.
    platform::Log::Info("demo back end: the password code for " + email + " is " + code);
    return Ok("We sent you a code");
}

Answer DemoBackend::SecureCode(const Body& body, const RecordedRequest&) {
    // Checks a code without using it up, because Reset sends the same code through here again.
    const json row = _store.Row("SELECT code, issued_at FROM secure_codes WHERE email = ?",
                                json::array({Lower(Trimmed(Text(body, "email")))}));
    // A missing row and a wrong code get the same answer. Expiry is looked at only for a code that
    // matches.
    if (row.is_null() || row["code"] != Text(body, "securecode")) return Refused("011", "The code is not correct.");
    const auto issued = std::chrono::system_clock::time_point(std::chrono::seconds(row["issued_at"].get<long long>()));
    if (_clock() - issued > SecureCodeLifetime) return Refused("004", "The code has expired.");
    return Ok("Code accepted");
}

Answer DemoBackend::Reset(const Body& body, const RecordedRequest& request) {
    // The earlier check left no trace on the server, so the code has to come along with the new
    // password and is tested again here, expiry included.
    const Answer checked = SecureCode(body, request);
    if (checked.Status != 200) return checked;
    const std::string password = Text(body, "password");
    if (password.empty() || password != Text(body, "confirmpassword"))
        return Refused("1204", "The passwords do not match.");
    const std::string email = Lower(Trimmed(Text(body, "email")));
    // The reset also marks the address as confirmed, so the next sign-in is not held up by that
    // check.
    _store.Change("UPDATE users SET password_hash = ?, confirmed = 1, updated_at = ? WHERE email = ?",
                  json::array({DemoSecrets::HashPassword(password), Now(), email}));
    // Deleted only after the password has been written, and from then on the code cannot be used
    // again.
    _store.Change("DELETE FROM secure_codes WHERE email = ?", json::array({email}));
    return Ok("Password changed");
}

Answer DemoBackend::ChangePassword(long long userId, const Body& body, const RecordedRequest&) {
    const json row = _store.Row("SELECT password_hash FROM users WHERE user_id = ?", json::array({userId}));
    // The current password is asked for although the token is valid, so holding a signed-in device
    // is not enough to change it.
    if (!DemoSecrets::PasswordMatches(row.value("password_hash", ""), Text(body, "old_password")))
        return Refused("1202", "The current password is not correct.");
    const std::string password = Text(body, "new_password");
    if (password.empty()) return Refused("1204", "A new password is needed.");
    _store.Change("UPDATE users SET password_hash = ?, updated_at = ? WHERE user_id = ?",
                  json::array({DemoSecrets::HashPassword(password), Now(), userId}));
    return Ok("Password changed");
}

Answer DemoBackend::DeleteUser(long long userId, const Body&, const RecordedRequest&) {
    // The users row goes last, so stopping halfway leaves none of these tables with rows that
    // point to a user who is already gone.
    for (const char* sql : {"DELETE FROM tokens WHERE user_id = ?", "DELETE FROM favorites WHERE user_id = ?",
                            "DELETE FROM history WHERE user_id = ?", "DELETE FROM badges WHERE user_id = ?",
                            "DELETE FROM notices WHERE user_id = ?", "DELETE FROM users WHERE user_id = ?"})
        _store.Change(sql, json::array({userId}));
    return Ok("Account deleted");
}

// ---- profile ----

void DemoBackend::SetProfileField(long long userId, const char* key, const json& value) {
    // Reads the whole profile, changes one key and writes everything back. Two such changes at
    // once could lose one of them; the lock RouteUser holds prevents that.
    const json row = _store.Row("SELECT profile FROM users WHERE user_id = ?", json::array({userId}));
    json profile = json::parse(row.value("profile", "{}"), nullptr, false);
    if (!profile.is_object()) profile = json::object();
    profile[key] = value;
    _store.Change("UPDATE users SET profile = ?, updated_at = ? WHERE user_id = ?", json::array({profile.dump(), Now(), userId}));
}

Answer DemoBackend::GetProfile(long long userId, const Body&, const RecordedRequest&) {
    return Json({{"message", "Profile"}, {"user", UserJson(userId)}});
}

Answer DemoBackend::UpdateProfile(long long userId, const Body&, const RecordedRequest& request) {
    // The form arrives as multipart, so the parsed body parameter is unused and the fields come
    // from the raw request. Each refusal below comes before the first write, so a rejected form
    // changes nothing in the store.
    const auto fields = FormFields(request);
    const json row = _store.Row("SELECT email, profile FROM users WHERE user_id = ?", json::array({userId}));
    json profile = json::parse(row.value("profile", "{}"), nullptr, false);
    if (!profile.is_object()) profile = json::object();
    // A field the form leaves out keeps its value; the picture is not kept.
    for (const char* key : ProfileKeys)
        if (auto field = fields.find(key); field != fields.end() && std::string(key) != "profilepic")
            profile[key] = Trimmed(field->second);
    if (auto name = fields.find("username"); name != fields.end() && !Trimmed(name->second).empty()) {
        // User names live inside the profile's JSON text, so the store cannot search for them, and
        // every other user's profile is read and compared without regard to case. The user's own
        // row is excluded, or saving an unchanged name would be refused.
        for (const json& other : _store.Rows("SELECT user_id, profile FROM users WHERE user_id <> ?", json::array({userId}))) {
            const json theirs = json::parse(other["profile"].get<std::string>(), nullptr, false);
            if (theirs.is_object() && Lower(theirs.value("username", "")) == Lower(Trimmed(name->second)))
                return Refused("1201", "This user name is already taken.");
        }
    }
    bool emailChanged = false;
    if (auto email = fields.find("email"); email != fields.end()) {
        const std::string address = Trimmed(email->second);
        // A guest has no stored address, so it counts as empty here and any address the form gives
        // is a change.
        const std::string current = row["email"].is_string() ? row["email"].get<std::string>() : std::string();
        // An address that differs from the stored one only in case is not a change: it is not
        // saved and needs no new confirmation.
        if (!address.empty() && Lower(address) != Lower(current)) {
            if (!LooksLikeEmail(address)) return Refused("1206", "The e-mail address is not valid.");
            if (!_store.Row("SELECT user_id FROM users WHERE email = ?", json::array({address})).is_null())
                return Refused("1210", "This e-mail address is already in use.");
            // The new address is unconfirmed, so Login refuses it until it is confirmed again,
            // unless the request carries the signup flag.
            _store.Change("UPDATE users SET email = ?, confirmed = 0 WHERE user_id = ?", json::array({address, userId}));
            emailChanged = true;
        }
    }
    _store.Change("UPDATE users SET profile = ?, updated_at = ? WHERE user_id = ?", json::array({profile.dump(), Now(), userId}));
    // Built after the updates, because UserJson reads the stored row and would otherwise return
    // the old values.
    json answer = {{"message", "Profile updated"}, {"user", UserJson(userId)}};
    // These two fields are present only when the address really changed, so a form that repeats
    // the current address gets the plain answer.
    if (emailChanged) {
        answer["update_email"] = 1;
        answer["code"] = "100";
    }
    return Json(answer);
}

Answer DemoBackend::SetKeepMeUp(long long userId, const Body& body, const RecordedRequest&) {
    // Whatever form the flag arrives in, 1 or 0 is stored, which fits the numeric default UserJson
    // uses for this key. The two handlers that follow do the same for theirs.
    SetProfileField(userId, "keepmeup", Flag(body, "keepmeup") ? 1 : 0);
    return Ok("Saved");
}

Answer DemoBackend::SetNotification(long long userId, const Body& body, const RecordedRequest&) {
    SetProfileField(userId, "notification", Flag(body, "notification") ? 1 : 0);
    return Ok("Saved");
}

Answer DemoBackend::SetChallengeIcons(long long userId, const Body& body, const RecordedRequest&) {
    SetProfileField(userId, "show_challenge_icons", Flag(body, "show_challenge_icons") ? 1 : 0);
    return Ok("Saved");
}

// ---- goal ----

json DemoBackend::Goal(long long userId) {
    const json row = _store.Row("SELECT goal FROM users WHERE user_id = ?", json::array({userId}));
    // A user without a goal has empty text here, which does not parse, so the default of 15
    // minutes on 3 days takes its place. It is not stored, so AddGoal still sees no goal.
    json goal = json::parse(row.value("goal", ""), nullptr, false);
    if (!goal.is_object()) goal = {{"stretch_status", 2}, {"time_by_day", 15}, {"days_per_week", 3}};
    const long long minutes = goal.value("time_by_day", 15);
    const DemoProgress::Day today = Today(userId);
    long long done = 0;
    // Adds up today's sessions, where today is the user's local day. The sum is made for each
    // answer, so it starts from zero at the user's midnight without any reset.
    for (const auto& session : Sessions(userId))
        if (session.LocalDay == today) done += DemoProgress::MinutesOf(session.Seconds);
    goal["set_goal"] = minutes;
    goal["current_minutes"] = done;
    // A fraction that is not capped: 10 of 15 minutes give about 0.67, and 30 of 15 give 2.0. The
    // test avoids dividing by a goal of zero.
    goal["goal_reached"] = minutes > 0 ? static_cast<double>(done) / static_cast<double>(minutes) : 0.0;
    return goal;
}

Answer DemoBackend::GetGoal(long long userId, const Body&, const RecordedRequest&) {
    return Json({{"message", "Goal"}, {"goal", Goal(userId)}});
}

Answer DemoBackend::UpdateGoal(long long userId, const Body& body, const RecordedRequest&) {
    // The default of -1 lies outside each allowed range, so a missing field is refused like a
    // wrong one.
    const long long status = Number(body, "stretch_status", -1);
    const long long minutes = Number(body, "time_by_day", -1);
    const long long days = Number(body, "days_per_week", -1);
    if (status < 0 || status > 3 || minutes < 1 || minutes > 24 * 60 || days < 1 || days > 7)
        return Refused("goal_invalid", "The goal is not valid.");
    // Only the three chosen values are stored. Goal adds the progress fields to its answer, so
    // they cannot go stale in the table.
    const json goal = {{"stretch_status", status}, {"time_by_day", minutes}, {"days_per_week", days}};
    _store.Change("UPDATE users SET goal = ? WHERE user_id = ?", json::array({goal.dump(), userId}));
    return Json({{"message", "Goal saved"}, {"goal", Goal(userId)}});
}

Answer DemoBackend::AddGoal(long long userId, const Body& body, const RecordedRequest& request) {
    // An existing goal is refused here; the app then sends the update.
    const json row = _store.Row("SELECT goal FROM users WHERE user_id = ?", json::array({userId}));
    // Empty text means that no goal was saved yet. UpdateGoal does the checks and the write, so
    // both routes accept the same ranges.
    if (!row.value("goal", "").empty()) return Refused("goal_exists", "A goal exists already.");
    return UpdateGoal(userId, body, request);
}

// ---- routines ----

Answer DemoBackend::NewRoutine(long long userId, const Body& body, const RecordedRequest&) {
    const std::string now = Now();
    // A routine asked for again by its id (a favourite) is the same routine.
    json routine;
    if (const long long asked = Number(body, "routine_id"); asked > 0) {
        // The search includes the user, so another user's routine id finds nothing and a new
        // routine is composed instead.
        const json row = _store.Row("SELECT item FROM routines WHERE routine_id = ? AND user_id = ?", json::array({asked, userId}));
        if (!row.is_null()) routine = json::parse(row["item"].get<std::string>(), nullptr, false);
    }
    // Reached without an object when no id was sent, the id is unknown, or the stored text cannot
    // be read; in each case a new routine is made.
    if (!routine.is_object()) {
        routine = _routines.Compose(body.is_object() ? body : json::object());
        routine["created_at"] = now;
        // The id is known only after the insert, so the row is written first and then updated with
        // the id inside its own JSON. Without the second write, a favourite opened later would
        // come back without its routine_id.
        const long long id = _store.Change("INSERT INTO routines(user_id, item) VALUES(?, ?)", json::array({userId, routine.dump()}));
        routine["routine_id"] = id;
        _store.Change("UPDATE routines SET item = ? WHERE routine_id = ?", json::array({routine.dump(), id}));
    }
    // Set after the routine was stored, so these fields are fresh in each answer, even for a
    // routine saved long ago, and are not kept in the table.
    routine["user_id"] = userId;
    routine["friends"] = OpponentsProgress(userId);
    routine["workout_date"] = DayText(Today(userId));
    routine["updated_at"] = now;
    return Json({{"message", "Routine generated"}, {"routine", routine}});
}

// ---- history and what it earns ----

std::vector<DemoProgress::Session> DemoBackend::Sessions(long long userId) {
    std::vector<DemoProgress::Session> sessions;
    // Delivers the user's sessions from oldest to newest, with the row id deciding between equal
    // times. UploadHistory, the dashboards and the streaks all work from this list.
    for (const json& row : _store.Rows("SELECT local_day, local_time, seconds, points, item FROM history "
                                       "WHERE user_id = ? ORDER BY local_day, local_time, id",
                                       json::array({userId}))) {
        auto day = DemoProgress::ParseDay(row["local_day"].get<std::string>());
        // A row whose day cannot be read is left out, so it counts towards no total or streak.
        if (!day) continue;
        const std::string time = row["local_time"];
        DemoProgress::Session session;
        session.LocalDay = *day;
        // Converts the clock text to minutes since midnight: "07:30:00" gives 7 * 60 + 30 = 450.
        // Text too short for hours and minutes counts as midnight.
        session.LocalMinuteOfDay = time.size() >= 5 ? std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3, 2)) : 0;
        session.Seconds = static_cast<int>(row["seconds"].get<long long>());
        session.Points = static_cast<int>(row["points"].get<long long>());
        const json item = json::parse(row["item"].get<std::string>(), nullptr, false);
        session.FriendPoints = item.is_object() ? item.value("friend_points", 0) : 0;
        sessions.push_back(session);
    }
    return sessions;
}

DemoProgress::Day DemoBackend::Today(long long userId) {
    const json row = _store.Row("SELECT offset_seconds FROM user_offsets WHERE user_id = ?", json::array({userId}));
    const auto offset = std::chrono::seconds(row.is_null() ? 0 : row["offset_seconds"].get<long long>());
    // The offset is added before cutting down to a day. At 23:30 UTC an offset of 3600 seconds
    // gives 00:30, so the user is already on the next day. Users without a stored offset get the
    // UTC day.
    return std::chrono::floor<days>(_clock() + offset);
}

void DemoBackend::KeepOffset(long long userId, const std::string& offsetText) {
    // Text that cannot be read as an offset leaves the earlier one in place, so a bad value does
    // not move the user's day.
    if (auto offset = DemoProgress::ParseOffset(offsetText))
        _store.Change("INSERT OR REPLACE INTO user_offsets(user_id, offset_seconds) VALUES(?, ?)", json::array({userId, *offset}));
}

Answer DemoBackend::UpdateTimezone(long long userId, const Body& body, const RecordedRequest&) {
    KeepOffset(userId, Text(body, "timezone"));
    return Json({{"message", "Timezone updated"}, {"onboardingscreen_seen", true}});
}

Answer DemoBackend::UploadHistory(long long userId, const Body& body, const RecordedRequest&) {
    const auto local = DemoProgress::ParseWallClock(Text(body, "datetime_local"));
    const long long seconds = Number(body, "workout_length", -1);
    // A missing length becomes -1 and is refused along with negative ones; exactly 24 hours, 86400
    // seconds, is still accepted.
    if (!local || seconds < 0 || seconds > 24 * 3600) return Refused("history_invalid", "The history is not readable.");
    const std::string started = Text(body, "datetime");
    const long long routine = Number(body, "routine_id");
    // The same routine with the same start text counts as the same session, so an upload repeated
    // after a lost answer does not earn its points twice.
    for (const json& row : _store.Rows("SELECT item FROM history WHERE user_id = ?", json::array({userId}))) {
        const json item = json::parse(row["item"].get<std::string>(), nullptr, false);
        if (item.is_object() && item.value("routine_id", 0LL) == routine && item.value("datetime", "") == started)
            return Refused("822", "This history was saved already.");
    }
    // Comes after the refusals, so a rejected upload leaves the offset alone, and before the code
    // below that may depend on the user's current day.
    KeepOffset(userId, Text(body, "timezone"));

    // Read before the insert, so the list holds the earlier sessions only; points and badges
    // depend on that difference.
    const auto before = Sessions(userId);
    DemoProgress::Session added;
    added.LocalDay = std::chrono::floor<days>(*local);
    // Subtracting the day's midnight leaves the time of day, so a start at 07:30 gives 450.
    added.LocalMinuteOfDay = static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(*local - added.LocalDay).count());
    added.Seconds = static_cast<int>(seconds);
    int minutesBefore = 0;
    for (const auto& session : before)
        if (session.LocalDay == added.LocalDay) minutesBefore += DemoProgress::MinutesOf(session.Seconds);
    // The challenge gets the day's minutes before and after this session. With 10 minutes already
    // done and 8 added it sees 10 and 18, and can tell what this session made the difference for.
    const int challenge = ChallengePoints(userId, added.LocalDay, minutesBefore, minutesBefore + DemoProgress::MinutesOf(added.Seconds));
    const DemoProgress::Earned earned = DemoProgress::PointsFor(before, added, challenge);
    added.Points = earned.Total();

    // In the wall-clock text the time starts at index 11, behind ten characters of date and a
    // separator, and its eight characters go into local_time.
    const std::string wall = Text(body, "datetime_local");
    // Keeps what later code reads back from the row: the routine id and start text for the
    // duplicate check, and the challenge points that Sessions returns as friend points.
    const json item = {{"routine_id", routine}, {"datetime", started}, {"poses_completed", Number(body, "poses_completed")},
                       {"friend_points", earned.Challenge}};
    _store.Change("INSERT INTO history(user_id, local_day, local_time, seconds, points, item) VALUES(?, ?, ?, ?, ?, ?)",
                  json::array({userId, DayText(added.LocalDay), wall.substr(11, 8), seconds, added.Points, item.dump()}));

    // Badges go to the user the first time their rule holds.
    auto after = before;
    // Appending the new session to the copy gives the list as it now stands without reading the
    // history again.
    after.push_back(added);
    json won = json::array();
    const auto had = WonBadges(userId);
    for (int id : DemoProgress::BadgesMet(after)) {
        // BadgesMet names each badge whose rule holds, including those won long ago; skipping
        // these keeps a badge from being stored and announced again.
        if (had.count(id)) continue;
        _store.Change("INSERT INTO badges(user_id, badge_id, won_at) VALUES(?, ?, ?)", json::array({userId, id, Now()}));
        // The pointer is used without a check, so each id BadgesMet returns must be known to
        // FindBadge.
        const DemoProgress::Badge& badge = *DemoProgress::FindBadge(id);
        won.push_back(BadgeJson(badge, true));
        Notify(userId, 3, std::string("You won the badge ") + badge.Title, badge.Description);
    }
    long long total = 0;
    // Runs over the user's whole history, new session included, so the app gets its complete total
    // and not just this gain.
    for (const auto& session : after) total += session.Points;
    return Json({{"message", "History saved"},
                 {"earned_points", {{"consecutive_days", earned.ConsecutiveDays}, {"consecutive_week", earned.ConsecutiveWeek},
                                    {"challenge", earned.Challenge}, {"time", earned.Time}}},
                 {"total_calculated_points", total},
                 {"badges", won}});
}

Answer DemoBackend::Graph(long long userId, DemoProgress::Day first, DemoProgress::Day last, bool monthly, const char* message) {
    const auto sessions = Sessions(userId);
    json graph = json::array();
    int points = 0, friendPoints = 0, minutes = 0, lifetimePoints = 0, lifetimeFriendPoints = 0;
    // Both ends are included, and each day gets an entry even with no session, so a week yields
    // seven bars and an idle day shows 0 minutes.
    for (DemoProgress::Day day = first; day <= last; day += days{1}) {
        int dayMinutes = 0;
        for (const auto& session : sessions)
            if (session.LocalDay == day) {
                // Each session is converted to minutes by itself and then added, the same way Goal
                // counts them, so the graph and the goal agree on a day's minutes.
                dayMinutes += DemoProgress::MinutesOf(session.Seconds);
                points += session.Points;
                friendPoints += session.FriendPoints;
            }
        minutes += dayMinutes;
        const unsigned weekday = std::chrono::weekday{day}.c_encoding();
        graph.push_back({{"day", monthly ? std::to_string(unsigned(year_month_day{day}.day())) : DayNames[weekday]},
                         {"date", monthly ? MonthFirstText(day) : DayText(day)},
                         {"minutes", dayMinutes}});
    }
    // A second pass over the full list, since the loop above sees only sessions between first and
    // last.
    for (const auto& session : sessions) {
        lifetimePoints += session.Points;
        lifetimeFriendPoints += session.FriendPoints;
    }
    const json goal = Goal(userId);
    return Json({{"message", message},
                 {"data",
                  {{"graph", graph},
                   {"consecutive_days", DemoProgress::CurrentStreak(sessions, Today(userId))},
                   {"statistics",
                    {{"current", {{"points", points}, {"friend_points", friendPoints}, {"time", std::to_string(minutes)}}},
                     {"lifetime",
                      {{"points", lifetimePoints},
                       {"friend_points", lifetimeFriendPoints},
                       {"time", std::to_string(DemoProgress::TotalMinutes(sessions))}}}}},
                   {"goal", {{"time_by_day", goal["time_by_day"]}}}}}});
}

Answer DemoBackend::Weekly(long long userId, const Body& body, const RecordedRequest&) {
    // A date that is missing or cannot be read means the user's current day.
    const DemoProgress::Day day = DemoProgress::ParseDay(Text(body, "date")).value_or(Today(userId));
    // Weeks run from Sunday to Saturday.
    const DemoProgress::Day sunday = day - days{std::chrono::weekday{day}.c_encoding()};
    return Graph(userId, sunday, sunday + days{6}, false, "Weekly dashboard");
}

Answer DemoBackend::Monthly(long long userId, const Body& body, const RecordedRequest&) {
    const year_month_day date{DemoProgress::ParseDay(Text(body, "date")).value_or(Today(userId))};
    const auto month = date.year() / date.month();
    // Combining the month with last gives its real final day, so 28 to 31 days need no table and
    // leap years come out right.
    return Graph(userId, sys_days{month / std::chrono::day{1}}, sys_days{month / std::chrono::last}, true, "Monthly dashboard");
}

Answer DemoBackend::HistoryPage(long long userId, const Body& body, const RecordedRequest&) {
    // Paging values from the app are forced into range instead of being refused: a negative offset
    // starts at the top, and the limit is 14 when absent and at most 100. A page past the end is
    // an empty list.
    const long long offset = std::max(0LL, Number(body, "offset"));
    const long long limit = std::clamp(Number(body, "limit", 14), 0LL, 100LL);
    json rows = json::array();
    // Newest first, and the id settles equal times, so the order stays fixed and a row does not
    // appear on two pages while the history is unchanged.
    for (const json& row : _store.Rows("SELECT local_day, local_time, seconds, points, item FROM history WHERE user_id = ? "
                                       "ORDER BY local_day DESC, local_time DESC, id DESC LIMIT ? OFFSET ?",
                                       json::array({userId, limit, offset}))) {
        const json item = json::parse(row["item"].get<std::string>(), nullptr, false);
        rows.push_back({{"date", row["local_day"].get<std::string>() + " " + row["local_time"].get<std::string>()},
                        {"points", row["points"]},
                        {"friend_points", item.is_object() ? item.value("friend_points", 0) : 0},
                        {"minutes", DemoProgress::MinutesOf(static_cast<int>(row["seconds"].get<long long>()))}});
    }
    return Json({{"message", "History"}, {"data", rows}});
}

Answer DemoBackend::HighestStreak(long long userId, const Body&, const RecordedRequest&) {
    return Json({{"message", "Highest consecutive days"}, {"amount", DemoProgress::LongestStreak(Sessions(userId))}});
}

Answer DemoBackend::Lifetime(long long userId, const Body&, const RecordedRequest&) {
    const auto sessions = Sessions(userId);
    // The two counts and the duration are sent as text, unlike HighestStreak's amount, which is a
    // number.
    return Json({{"message", "Lifetime"},
                 {"time_worked_out", HoursAndMinutes(DemoProgress::TotalMinutes(sessions))},
                 {"total_days", std::to_string(DemoProgress::DistinctDays(sessions))},
                 {"consecutive_days", std::to_string(DemoProgress::CurrentStreak(sessions, Today(userId)))}});
}

std::set<int> DemoBackend::WonBadges(long long userId) {
    std::set<int> won;
    for (const json& row : _store.Rows("SELECT badge_id FROM badges WHERE user_id = ?", json::array({userId})))
        won.insert(static_cast<int>(row["badge_id"].get<long long>()));
    return won;
}

Answer DemoBackend::UserBadges(long long userId, const Body&, const RecordedRequest&) {
    json badges = json::array();
    const auto won = WonBadges(userId);
    // Goes through the full badge table, so badges not won yet are listed too, with status 0.
    for (const auto& badge : DemoProgress::Badges()) {
        json entry = BadgeJson(badge, won.count(badge.Id) > 0);
        entry["new"] = 0;
        // The ids are held in a set, so this is 0 or 1, however many rows the table has for the
        // badge.
        entry["times_earned"] = won.count(badge.Id);
        badges.push_back(std::move(entry));
    }
    return Json({{"message", "Badges"}, {"badges", badges}});
}

Answer DemoBackend::TopBadges(long long userId, const Body&, const RecordedRequest&) {
    json unlocked = json::array(), locked = json::array();
    const auto won = WonBadges(userId);
    // One pass puts each badge in exactly one of the two lists, and both keep the order of the
    // badge table.
    for (const auto& badge : DemoProgress::Badges())
        (won.count(badge.Id) ? unlocked : locked).push_back(BadgeJson(badge, won.count(badge.Id) > 0));
    return Json({{"message", "Top badges"}, {"unlocked", unlocked}, {"locked", locked}});
}

Answer DemoBackend::HomeScreen(long long userId, const Body&, const RecordedRequest&) {
    const auto sessions = Sessions(userId);
    int won = 0, tied = 0, active = 0;
    for (const Challenge& challenge : ChallengesOf(userId)) {
        const int state = StateOf(challenge, Today(userId));
        if (state == 2) ++active;
        // Winners are worked out only for challenges in state 3; those in state 2 are counted as
        // active, and other states count for nothing.
        if (state != 3) continue;
        const json winners = ChallengeRow(challenge, userId)["all_winners"];
        const bool mine = std::find(winners.begin(), winners.end(), json(userId)) != winners.end();
        // A user who is the sole winner has won, and one of several winners has tied. If the user
        // is not in the list, neither count changes.
        if (mine && winners.size() == 1) ++won;
        if (mine && winners.size() > 1) ++tied;
    }
    return Json({{"consecutive_days", DemoProgress::CurrentStreak(sessions, Today(userId))},
                 {"unique_days", std::to_string(DemoProgress::DistinctDays(sessions))},
                 {"total_routines", std::to_string(sessions.size())},
                 {"latest_badge", {{"image", ""}}},
                 {"won_challenges", won},
                 {"tied_challenges", tied},
                 {"active_challenges", active}});
}

// ---- favourites ----

Answer DemoBackend::ListFavorites(long long userId, const Body&, const RecordedRequest&) {
    json favorites = json::array();
    for (const json& row : _store.Rows("SELECT fav_id, item FROM favorites WHERE user_id = ? ORDER BY fav_id",
                                       json::array({userId}))) {
        json item = json::parse(row["item"].get<std::string>(), nullptr, false);
        // An entry that cannot be read is left out, so one bad row does not spoil the list.
        if (!item.is_object()) continue;
        // The ids come from the row and the caller, not from the stored JSON: SetFavorite writes
        // that text before the favourite's id exists.
        item["Fav_Id"] = row["fav_id"];
        item["User_Id"] = userId;
        favorites.push_back(std::move(item));
    }
    return Json({{"message", "Favorites"}, {"favorites", favorites}});
}

Answer DemoBackend::SetFavorite(long long userId, const Body& body, const RecordedRequest&) {
    const std::string name = Trimmed(Text(body, "workout_name"));
    if (name.empty()) return Refused("favorite_invalid", "A favourite needs a name.");
    const long long routine = Number(body, "routine_id");
    // Looks for the routine among the user's own. If it is missing the favourite is saved all the
    // same, with a length of 0.
    const json stored = _store.Row("SELECT item FROM routines WHERE routine_id = ? AND user_id = ?", json::array({routine, userId}));
    const json composed = stored.is_null() ? json() : json::parse(stored["item"].get<std::string>(), nullptr, false);
    // A copy of the details as they are now, so the list can be shown without loading the routine.
    // Date_Marked is the UTC date, not the user's local one.
    json item = {{"Routine_Id", routine},
                 {"Routine_Length", composed.is_object() ? composed.value("expected_length", 0) : 0},
                 {"Workout_Name", name},
                 {"Date_Marked", Now().substr(0, 10)},
                 {"stop", {{"id", Number(body, "stop_id")}}},
                 {"sport_id", Number(body, "sport_id")},
                 {"reduced_audio", Number(body, "reduced_audio")},
                 {"fast_paced", Number(body, "fast_paced")},
                 {"poses_count", Number(body, "poses_count")},
                 {"body_filters_count", Number(body, "body_filters_count")},
                 {"sport_description", Text(body, "sport_description")}};
    const long long id = _store.Change("INSERT INTO favorites(user_id, item) VALUES(?, ?)", json::array({userId, item.dump()}));
    return Json({{"message", "Favorite saved"}, {"fav_id", id}});
}

Answer DemoBackend::DeleteFavorite(long long userId, const Body& body, const RecordedRequest&) {
    const long long id = Number(body, "fav_id");
    // The delete below goes by fav_id alone, so this check is what keeps a user from removing
    // someone else's favourite. An unknown id and another user's id get the same answer.
    if (_store.Row("SELECT fav_id FROM favorites WHERE fav_id = ? AND user_id = ?", json::array({id, userId})).is_null())
        return Refused("favorite_unknown", "This favourite does not exist.");
    _store.Change("DELETE FROM favorites WHERE fav_id = ?", json::array({id}));
    return Ok("Favorite deleted");
}

} // namespace loopback
