#pragma once
#include "loopback/DemoProgress.h"
#include "loopback/DemoRoutines.h"
#include "loopback/DemoStore.h"
#include "loopback/Server.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace loopback {

// The demo mode's back end that keeps what its users do: accounts, sign-ins, profile, goal and
// favourites live in one SQLite file of a data folder, so a second start sees what the first did.
// It answers over the fixed answers of content/demo/ (DemoServer), which still serve every request
// it does not keep state for. Every request with a bearer token is checked: an unknown token gets
// 401, and a route that needs the user gets 401 without one.
class DemoBackend : public std::enable_shared_from_this<DemoBackend> {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    // A token older than this answers "token_expired" until it is refreshed.
    static constexpr std::chrono::hours TokenLifetime{24 * 30};

    // The fixed routes of demoFolder and the media, then this back end over them, keeping its state in
    // dataFolder/DemoStore::FileName; port 0 takes a free one; null when the port is taken. On a
    // socket that already listens instead when one is given; extraMedia as for DemoServer::Start.
    static std::unique_ptr<Server> Start(const std::filesystem::path& demoFolder, const std::filesystem::path& dataFolder,
                                         int port = 0, int listeningSocket = -1,
                                         const std::filesystem::path& extraMedia = {});

    // seed: a new state file starts with the demo's own users (DemoBackendSocial.cpp).
    explicit DemoBackend(const std::filesystem::path& dataFolder, Clock clock = {}, bool seed = true);
    // Adds the fixed routes of demoFolder, each behind the token check, and this back end's routes.
    void Attach(Server& server, const std::filesystem::path& demoFolder);

    DemoStore& Store() { return _store; }

    struct Caller {
        enum class Kind { NoToken, Unknown, Expired, Valid } Is = Kind::NoToken;
        long long UserId = 0;
    };
    // Who the request's bearer token names.
    Caller Identify(const RecordedRequest& request);

private:
    using Body = nlohmann::json;
    using UserHandler = Answer (DemoBackend::*)(long long userId, const Body& body, const RecordedRequest& request);
    using PublicHandler = Answer (DemoBackend::*)(const Body& body, const RecordedRequest& request);
    void RouteUser(Server& server, const char* method, const char* path, UserHandler handler);
    void RoutePublic(Server& server, const char* method, const char* path, PublicHandler handler);

    // ---- accounts ----
    Answer Signup(const Body& body, const RecordedRequest&);
    Answer Login(const Body& body, const RecordedRequest&);
    Answer GuestLogin(const Body& body, const RecordedRequest&);
    Answer GuestUpdate(const Body& body, const RecordedRequest& request);
    Answer RefreshToken(const Body& body, const RecordedRequest& request);
    Answer Logout(const Body& body, const RecordedRequest& request);
    Answer ResendVerifyEmail(const Body& body, const RecordedRequest&);
    Answer Forgot(const Body& body, const RecordedRequest&);
    Answer SecureCode(const Body& body, const RecordedRequest&);
    Answer Reset(const Body& body, const RecordedRequest&);
    Answer ChangePassword(long long userId, const Body& body, const RecordedRequest&);
    Answer DeleteUser(long long userId, const Body& body, const RecordedRequest&);

    // ---- profile, goal, favourites ----
    Answer GetProfile(long long userId, const Body&, const RecordedRequest&);
    Answer UpdateProfile(long long userId, const Body&, const RecordedRequest& request);
    Answer SetKeepMeUp(long long userId, const Body& body, const RecordedRequest&);
    Answer SetNotification(long long userId, const Body& body, const RecordedRequest&);
    Answer SetChallengeIcons(long long userId, const Body& body, const RecordedRequest&);
    Answer GetGoal(long long userId, const Body&, const RecordedRequest&);
    Answer AddGoal(long long userId, const Body& body, const RecordedRequest&);
    Answer UpdateGoal(long long userId, const Body& body, const RecordedRequest&);
    Answer ListFavorites(long long userId, const Body&, const RecordedRequest&);
    Answer SetFavorite(long long userId, const Body& body, const RecordedRequest&);
    Answer DeleteFavorite(long long userId, const Body& body, const RecordedRequest&);

    // The refusal of a sign-up with this address and password, if any.
    std::optional<Answer> RefusedNewAccount(const std::string& email, const std::string& password);
    long long GuestOfDevice(const std::string& device);
    // ---- routines ----
    Answer NewRoutine(long long userId, const Body& body, const RecordedRequest&);

    // ---- history and what it earns ----
    Answer UploadHistory(long long userId, const Body& body, const RecordedRequest&);
    Answer UpdateTimezone(long long userId, const Body& body, const RecordedRequest&);
    Answer Weekly(long long userId, const Body& body, const RecordedRequest&);
    Answer Monthly(long long userId, const Body& body, const RecordedRequest&);
    Answer HistoryPage(long long userId, const Body& body, const RecordedRequest&);
    Answer HighestStreak(long long userId, const Body&, const RecordedRequest&);
    Answer Lifetime(long long userId, const Body&, const RecordedRequest&);
    Answer UserBadges(long long userId, const Body&, const RecordedRequest&);
    Answer TopBadges(long long userId, const Body&, const RecordedRequest&);
    Answer HomeScreen(long long userId, const Body&, const RecordedRequest&);

    // ---- challenges, boards and the inbox (DemoBackendSocial.cpp) ----
    Answer StoreSingle(long long userId, const Body& body, const RecordedRequest&);
    Answer StoreGroup(long long userId, const Body& body, const RecordedRequest&);
    Answer GetChallenges(long long userId, const Body& body, const RecordedRequest&);
    Answer Respond(long long userId, const Body& body, const RecordedRequest&);
    Answer RespondGroup(long long userId, const Body& body, const RecordedRequest&);
    Answer CancelChallenge(long long userId, const Body& body, const RecordedRequest&);
    Answer Friends(long long userId, const Body&, const RecordedRequest&);
    Answer ConfirmChallenge(long long userId, const Body& body, const RecordedRequest&);
    Answer Resend(long long userId, const Body& body, const RecordedRequest&);
    Answer Rematch(long long userId, const Body& body, const RecordedRequest&);
    Answer FriendsProgress(long long userId, const Body&, const RecordedRequest&);
    Answer Nudge(long long userId, const Body& body, const RecordedRequest&);
    Answer Notices(long long userId, const Body&, const RecordedRequest&);
    Answer SetNoticesRead(long long userId, const Body&, const RecordedRequest&);
    Answer UnreadCount(long long userId, const Body&, const RecordedRequest&);
    Answer TopTen(long long userId, const Body&, const RecordedRequest&);
    Answer StreakShares(long long userId, const Body&, const RecordedRequest&);
    Answer FilteredBoard(long long userId, const Body&, const RecordedRequest& request);
    void AttachSocial(Server& server);
    // A new state file starts with a few users of the demo's own, their histories and a challenge.
    void SeedIfEmpty();
    void WelcomeChallenge(long long userId);
    std::vector<long long> _seeded;

    struct Challenge {
        long long Id = 0;
        nlohmann::json Item;
    };
    std::vector<Challenge> ChallengesOf(long long userId);
    std::optional<Challenge> FindChallenge(long long id);
    void Save(const Challenge& challenge);
    // The challenge's state as of the user's today: Pending, Active, Completed, Rejected or Cancelled.
    int StateOf(const Challenge& challenge, DemoProgress::Day today);
    nlohmann::json ChallengeRow(const Challenge& challenge, long long userId);
    // The days of the challenge on which the member stretched its minutes, up to today.
    int WorkedOutDays(const Challenge& challenge, long long memberId);
    // What the user's active challenges add to an upload of the day: points for each challenge whose
    // minutes the day reaches with it.
    int ChallengePoints(long long userId, DemoProgress::Day day, int minutesBefore, int minutesAfter);
    nlohmann::json OpponentsProgress(long long userId);
    struct Place {
        long long UserId;
        int Value;
    };
    // Every account ranked by type (1 longest streak, 2 minutes, 3 routines) over [first, last];
    // leaveOutLatestOf ranks that user as before the latest upload.
    std::vector<Place> Board(int type, DemoProgress::Day first, DemoProgress::Day last, long long leaveOutLatestOf);
    void Notify(long long userId, int type, const std::string& title, const std::string& description,
                const nlohmann::json& extra = nlohmann::json::object());
    std::string DisplayName(long long userId);
    long long UserOfAddress(const std::string& address);

    std::vector<DemoProgress::Session> Sessions(long long userId);
    std::set<int> WonBadges(long long userId);
    DemoProgress::Day Today(long long userId);
    void KeepOffset(long long userId, const std::string& offsetText);
    // The graph answer over [first, last] of the user's local days.
    Answer Graph(long long userId, DemoProgress::Day first, DemoProgress::Day last, bool monthly, const char* message);

    long long CreateUser(const std::string& email, const std::string& password, int accountType,
                         const std::string& deviceId, const std::string& timezone, const nlohmann::json& profile);
    std::string IssueToken(long long userId);
    nlohmann::json UserJson(long long userId);
    nlohmann::json Goal(long long userId);
    Answer SignedIn(long long userId, const char* message);
    void SetProfileField(long long userId, const char* key, const nlohmann::json& value);
    std::string Now() const;

    Clock _clock;
    DemoStore _store;
    DemoRoutines _routines;
};

} // namespace loopback
