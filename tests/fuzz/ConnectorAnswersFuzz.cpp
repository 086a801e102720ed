// The connectors' answer handling: the app's own container sends one of its requests (chosen by the
// first byte) to a loopback back end that answers every route with the rest of the input, under the
// status the second byte picks (a closed connection included). Follow-ups (error report, token
// refresh, logout) get the same answer. No crash, no exception out of the frame loop.
#include "FuzzSupport.h"
#include "app/ProjectInstaller.h"
#include "backend/AccountHandler.h"
#include "backend/AppNotificationsHandler.h"
#include "backend/BadgesHandler.h"
#include "backend/ChallengesHandler.h"
#include "backend/ChibiRuviHandler.h"
#include "backend/ConnectorBase.h"
#include "backend/DashboardHandler.h"
#include "backend/FavoritesHandler.h"
#include "backend/GoalHandler.h"
#include "backend/HttpData.h"
#include "backend/LanguagesHandler.h"
#include "backend/LeaderboardsHandler.h"
#include "backend/MiscHandler.h"
#include "backend/ProfileHandler.h"
#include "backend/RoutineHandler.h"
#include "backend/ToursHandler.h"
#include "loopback/Server.h"
#include "platform/base/Content.h"
#include "platform/base/DataFolder.h"
#include "platform/wiring/DiContainer.h"
#include "platform/base/Log.h"
#include "shell/screens/ProjectContext.h"
#include "support/PumpUntil.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// State kept for the whole run and shared by all inputs. The route callback reads answer while the
// fuzz loop writes it, so both sides take answerLock. The requests and http come from the
// container and can be filled only once that is built.
struct Fixture {
    std::unique_ptr<loopback::Server> server;
    std::mutex answerLock;
    loopback::Answer answer;
    std::vector<std::function<void()>> requests;
    std::shared_ptr<HttpData> http;
};

// Null until LLVMFuzzerInitialize has run; the route callback and each input go through it.
Fixture* fixture = nullptr;

// Upper limit on what one input may cause at the back end, its own request and follow-ups
// together.
constexpr std::size_t MaxRequestsPerInput = 32;

// Works only after ProjectContext::Build, because it asks the app's container.
template <typename T>
std::shared_ptr<T> Get() {
    return ProjectContext::Container().Resolve<T>();
}

// Each entry holds copies of the handler pointers, so the handlers live as long as the list. The
// first input byte picks an entry by its position: 16 picks inbox->Get(), after the sixteen
// account calls. Adding or moving entries therefore changes what a saved input does. One byte
// reaches at most 256 entries.
std::vector<std::function<void()>> EveryRequest() {
    auto account = Get<AccountHandler>();
    auto inbox = Get<AppNotificationsHandler>();
    auto badges = Get<BadgesHandler>();
    auto challenges = Get<ChallengesHandler>();
    auto guide = Get<ChibiRuviHandler>();
    auto dashboard = Get<DashboardHandler>();
    auto favorites = Get<FavoritesHandler>();
    auto goals = Get<GoalHandler>();
    auto languages = Get<LanguagesHandler>();
    auto boards = Get<LeaderboardsHandler>();
    auto misc = Get<MiscHandler>();
    auto profile = Get<ProfileHandler>();
    auto routine = Get<RoutineHandler>();
    auto tours = Get<ToursHandler>();
    // Arguments are fixed, so that the input bytes vary the answer and not the request.
    return {
        [=] { account->Login("a@x.com", "p", false); },
        [=] { account->GuestLogin(); },
        [=] { account->GuestUpdate("A", "B", "a@x.com", "p", 1); },
        [=] { account->Signup("A", "B", "a@x.com", "p", 1); },
        [=] { account->ValidateEmail("a@x.com"); },
        [=] { account->GuestMerge("a@x.com"); },
        [=] { account->SetUserDevice(); },
        [=] { account->UpdateFirebaseToken("push"); },
        [=] { account->SendDeviceId("1", "d", "1", "opened"); },
        [=] { account->ForgotPassword("a@x.com"); },
        [=] { account->VerifyCode("a@x.com", "1234"); },
        [=] { account->ResetPassword("a@x.com", "p", "p", "1234"); },
        [=] { account->ChangePassword("p", "q"); },
        [=] { account->ResendVerifyEmail(); },
        [=] { account->Logout(); },
        [=] { account->DeleteLogoutUser("a@x.com", 7); },
        [=] { inbox->Get(); },
        [=] { inbox->SetRead(); },
        [=] { inbox->GetTotalUnread(); },
        [=] { inbox->Nudge(3, 4); },
        [=] { inbox->NudgeAll(); },
        [=] { badges->Get(); },
        [=] { badges->GetTopBadges(); },
        [=] { challenges->Create("C", "n", "2026-03-01", 10, 1, 3, 2, "b@x.com", 1); },
        [=] { challenges->CreateGroup("G", "2026-03-01", 10, 2, 0); },
        [=] { challenges->Get(1, 1, 10); },
        [=] { challenges->Respond(5, 1, false); },
        [=] { challenges->Cancel(5); },
        [=] { challenges->GetFriends(); },
        [=] { challenges->ConfirmNewChallenge("code=1&user_from=2"); },
        [=] { challenges->ResendNotification(3, 5); },
        [=] { challenges->Rematch(5); },
        [=] { guide->GetChibiRuvis(); },
        [=] { guide->SendVisitedRuvi({1, 2}); },
        [=] { dashboard->Weekly("2026-03-01"); },
        [=] { dashboard->Monthly("2026-03-01"); },
        [=] { dashboard->History(1, 10); },
        [=] { dashboard->GetHighestConsecutiveDays(); },
        [=] { dashboard->GetLifeTimeData(); },
        [=] { favorites->Add("M", 1, 2, 0, 0, 5, 1, "Run", 0); },
        [=] { favorites->Get(); },
        [=] { favorites->Delete(1); },
        [=] { goals->Get(); },
        [=] { goals->CreateOrUpdate(1, 20, 5); },
        [=] { goals->UpdateGoal(); },
        [=] { languages->SetLanguage(1, "a@x.com"); },
        [=] { boards->GetTopTen(); },
        [=] { boards->GetLeaderboardCategories(); },
        [=] { boards->GetTopTenLeaderbordByFilter(1, 1, "2026-03-01"); },
        [=] { misc->GetDailyTip(1); },
        [=] { misc->Feedback("f"); },
        [=] { misc->GetTerms(); },
        [=] { misc->GetPrivacyPolicy(); },
        [=] { misc->GetNotificationsList(); },
        [=] { misc->GetVersion(); },
        [=] { misc->SendVersion(100); },
        [=] { misc->GetFriendPoints(); },
        [=] { misc->EnableNotifications(1); },
        [=] { misc->AddShareBadge(); },
        [=] { misc->GetHomePageData(); },
        [=] { misc->GetRateDate(); },
        [=] { misc->SetRateDate(); },
        [=] { profile->GetMyProfile(); },
        [=] { profile->UpdateProfile("A", "B", "ab", "a@x.com", "1990-01-01", "180", "70", "f", "", "", "metric"); },
        [=] { profile->UpdateKeepMeUpdated(1); },
        [=] { profile->UpdateShowChallengeIconsUpdated(1); },
        [=] { profile->UpdateNotifications(1); },
        [=] { routine->GetRoutine(10, 0, 0, 0, 0, 1, 0, 0); },
        [=] { routine->GetFirstRoutine(5, 1, 1); },
        [=] { routine->SendHistory(9, 3, 60, {20.f, 20.f, 20.f}); },
        [=] { routine->SendRoutineStarted(10); },
        [=] { routine->SendRoutineStopped(); },
        [=] { routine->GetPreRoutineAudio(); },
        [=] { routine->GetAllPoses(); },
        [=] { routine->GetChallengeFriendsProgress(); },
        [=] { routine->GetBackground(); },
        [=] { routine->GetRoutineCategories(); },
        [=] { routine->UpdateTimezone(); },
        [=] { routine->SetTestFlag(1, 2, 100); },
        [=] { tours->GetToursList(); },
        [=] { tours->GetTourRoutine(3); },
        [=] { tours->GetLastTourStop(); },
    };
}

} // namespace

// libFuzzer calls this once before the first input. Building the app here spares each input that
// cost, but means that what one input leaves in the container is seen by the next.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    // The process id in the name gives parallel fuzzing processes a data folder each, so they do
    // not write over one another's files.
    const auto data = std::filesystem::temp_directory_path() / ("connector-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    // Set before the container is built, so that the app's objects find this folder from the
    // start.
    platform::DataFolder::SetRoot(data);
    // The fixture must exist before the route is set, since the callback reaches the server's
    // answer through it.
    fixture = new Fixture();
    fixture->server = std::make_unique<loopback::Server>();
    // Any route gets the current answer. The return value is copied while the lock is held, so the
    // fuzz loop cannot change it halfway.
    fixture->server->RouteOthers([](const loopback::RecordedRequest&) {
        std::lock_guard lock(fixture->answerLock);
        return fixture->answer;
    });
    // The server has to be up by now, because the app is given its address as the base of every
    // request.
    ProjectInstaller installer(fixture->server->BaseUrl());
    ProjectContext::Build(installer);
    fixture->http = Get<HttpData>();
    // Comes after Build, as it resolves all the handlers from the container.
    fixture->requests = EveryRequest();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Two bytes choose the request and the status. Input of exactly two bytes is still used, with
    // an empty body, and the check keeps size - 2 from wrapping around.
    if (size < 2) return 0;
    // 200 fills three of the eight places, so more inputs reach the code that reads a successful
    // answer. The 0 is no status but marks a connection closed before any answer. A second byte of
    // 11 gives 11 % 8 = 3, which is 401.
    static const int statuses[] = {200, 200, 200, 401, 500, 404, 422, 0};
    const int status = statuses[data[1] % (sizeof statuses / sizeof statuses[0])];
    // Built with an explicit length, so zero bytes inside the input stay in the body.
    std::string body(reinterpret_cast<const char*>(data + 2), size - 2);
    {
        // The lock covers just the change of the answer and is released before the request goes
        // out. Held any longer, it would block the route callback while the loop below waits for
        // its answer.
        std::lock_guard lock(fixture->answerLock);
        fixture->answer = status == 0 ? loopback::Answer::CloseBeforeStatus() : loopback::Answer::Json(std::move(body), status);
    }
    // An earlier input may have changed or cleared the token, for example through a login or
    // logout. Setting it again gives each input the same start, so a finding depends less on what
    // ran before.
    fixture->http->Token = "old-token";
    // The record holds this input's requests only: kept across inputs it grows without end over a long run.
    fixture->server->ClearRequests();
    // The modulo keeps any byte inside the list. The call only starts the request; the answer is
    // handled while the loop below pumps, so a crash in the answer handling shows up there.
    fixture->requests[data[0] % fixture->requests.size()]();
    // Follow-ups may answer with more requests; the bound keeps a loop of them from holding the run.
    fuzz::Check(testsupport::PumpUntilIdle(std::chrono::milliseconds(2000)));
    // One request and its few follow-ups (error report, token refresh, logout, a retry): more is a
    // flood of the back end, or a record that outlives its input.
    fuzz::Check(fixture->server->Requests().size() <= MaxRequestsPerInput);
    return 0;
}
