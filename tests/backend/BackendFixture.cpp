#include "BackendFixture.h"

#include "platform/net/HttpClient.h"
#include "support/ProcessState.h"
#include "support/PumpUntil.h"

void BackendFixture::SetUp() {
    LoopbackFixture::SetUp();
    ResetProcessState();
    _dataDir.emplace();
    HttpData::URL = BaseUrl();
    // Set once at start-up by the app-content connector.
    platform::HttpClient::DefaultHeaders()["Content-Type"] = "application/json";

    _container.BindSingle<HttpData>();
    _container.BindSingle<ProfileData>();
    _container.BindSingle<AccountTypeData>();
    _container.BindSingle<GoalData>();
    _container.BindSingle<BadgesData>();
    _container.BindSingle<FavoritesData>();
    _container.BindSingleStartup<GoalHandler>();
    _container.BindSingle<BadgesHandler>();
    _container.BindSingle<FavoritesHandler>();
    _container.Start();

    _http = _container.Resolve<HttpData>();
    _profile = _container.Resolve<ProfileData>();
    _accountType = _container.Resolve<AccountTypeData>();
    _goal = _container.Resolve<GoalData>();
    _badges = _container.Resolve<BadgesData>();
    _favorites = _container.Resolve<FavoritesData>();
    _goals = _container.Resolve<GoalHandler>();
    _badgesHandler = _container.Resolve<BadgesHandler>();
    _favoritesHandler = _container.Resolve<FavoritesHandler>();

    _http->Token = "old-token";
    ConnectorBase::LogoutAction = [this] { ++_logouts; };
    RouteJson("POST", "/api/log", "{}");
}

void BackendFixture::TearDown() {
    ResetProcessState();
    LoopbackFixture::TearDown();
    _dataDir.reset();
}

void BackendFixture::Settle() { ASSERT_TRUE(testsupport::PumpUntilIdle()); }

void BackendFixture::RouteJson(const std::string& method, const std::string& path, const std::string& body,
                               int status) {
    Server().Route(method, path, loopback::Answer::Json(body, status));
}

std::vector<loopback::RecordedRequest> BackendFixture::Received(const std::string& method, const std::string& path) {
    return Server().RequestsTo(method, path);
}

std::optional<loopback::RecordedRequest> BackendFixture::SentOnce(const std::function<void()>& send,
                                                                  const std::string& method, const std::string& path) {
    Server().ClearRequests();
    send();
    Settle();
    auto requests = Received(method, path);
    EXPECT_EQ(requests.size(), 1u);
    if (requests.size() != 1u) return std::nullopt;
    EXPECT_EQ(requests[0].HeaderCount("Content-Type"), 1u) << "the process-wide default, once";
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    return requests[0];
}

void BackendFixture::ExpectBearer(const loopback::RecordedRequest& request, bool authorized) {
    if (authorized) {
        EXPECT_EQ(request.Header("Authorization"), "Bearer old-token");
    } else {
        EXPECT_FALSE(request.HasHeader("Authorization"));
    }
}

GoalHandler::GoalCallback BackendFixture::Record(std::vector<SlotCall>& calls) {
    return [&calls](bool success, const std::string& message) { calls.push_back({success, message, ""}); };
}

FavoritesHandler::AddCallback BackendFixture::RecordAdd(std::vector<SlotCall>& calls) {
    return [&calls](bool success, const std::string& message, const std::string& error) {
        calls.push_back({success, message, error});
    };
}
