/*
 * Wires a container of records and connectors for each test, signs the user in, and gives tests
 * helpers to send a request, check its headers and record slot calls.
 */
#include "BackendFixture.h"

void BackendFixture::SetUp() {
    SessionFixture::SetUp();
    // Everything is bound before Start and resolved after it; a new connector needs a line in both
    // groups.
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

    SignIn(_container);
    // LogoutAction is static and captures this fixture, so it is set again for each test to count
    // into that test's own _logouts.
    ConnectorBase::LogoutAction = [this] { ++_logouts; };
}

std::optional<loopback::RecordedRequest> BackendFixture::SentOnce(const std::function<void()>& send,
                                                                  const std::string& method, const std::string& path) {
    // Earlier traffic is wiped first so that the count covers this send alone, and Settle has to
    // come before reading what arrived.
    Server().ClearRequests();
    send();
    Settle();
    auto requests = Received(method, path);
    EXPECT_EQ(requests.size(), 1u);
    // The EXPECT above does not leave the function, so this guards requests[0]. Callers must test
    // the result before using it.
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
    // Holds calls by reference, so the vector must outlive the slot. The error stays blank because
    // this callback passes none.
    return [&calls](bool success, const std::string& message) { calls.push_back({success, message, ""}); };
}

FavoritesHandler::AddCallback BackendFixture::RecordAdd(std::vector<SlotCall>& calls) {
    return [&calls](bool success, const std::string& message, const std::string& error) {
        calls.push_back({success, message, error});
    };
}
