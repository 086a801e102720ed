/*
 * Drives the account and misc connectors against a running demo server and checks that their
 * callbacks report success. SetUp starts the server, points the shared base address at it,
 * registers the data objects and handlers and resolves the handlers; TearDown stops the server
 * before the base fixture is taken down. The tests fill a callback slot, send a request and call
 * Settle before they look at any result.
 */
#include "BackendFixture.h"

#include "backend/ABTestingData.h"
#include "backend/AccountHandler.h"
#include "backend/MiscHandler.h"
#include "backend/NotificationData.h"
#include "backend/RoutineData.h"
#include "loopback/DemoServer.h"
#include "platform/base/Content.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/model/DeviceIdHelper.h"
#include "shell/model/Strings.h"

#include <memory>
#include <string>
#include <vector>

// The demo back end answers the loading screen's and the guest sign-in's requests as a real one would.
class DemoAccountAnswers : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        _demo = loopback::DemoServer::Start(platform::Content::Path("demo"));
        ASSERT_NE(_demo, nullptr);
        // The address is known only once the server runs, so it is set after the start and before
        // any request.
        HttpData::URL = _demo->BaseUrl();
        // A fixed id keeps the tests independent of the machine they run on.
        DeviceIdHelper::SetSource([] { return std::string("demo-device"); });
        _container.BindSingle<NotificationData>();
        _container.BindSingle<RoutineData>();
        _container.BindSingle<ABTestingData>();
        _container.BindSingle<AccountHandler>();
        _container.BindSingle<MiscHandler>();
        // All bindings are made before the first Resolve, so the container is complete when the
        // handlers are asked for.
        _account = _container.Resolve<AccountHandler>();
        _misc = _container.Resolve<MiscHandler>();
        // Starting without a token lets the guest test take a filled one as proof that the sign-in
        // set it.
        _http->Token.clear();
    }
    void TearDown() override {
        _demo.reset();
        BackendFixture::TearDown();
    }

    // Owned by the fixture, so the server lives from SetUp until TearDown resets it.
    std::unique_ptr<loopback::Server> _demo;
    std::shared_ptr<AccountHandler> _account;
    std::shared_ptr<MiscHandler> _misc;
};

TEST_F(DemoAccountAnswers, LoadingScreenAndFirstScreenGetWhatTheyWait) {
    std::vector<std::string> told;
    _misc->OnDailyTipResponse = [&](bool success, const std::string& tip) {
        told.push_back(std::string("tip ") + (success && !tip.empty() ? "+" : "-"));
    };
    // The number 100 has to lie from minimum to current, both included; a minimum of 101 would
    // record "version -".
    _misc->OnVersionResponse = [&](int minimum, int current) {
        told.push_back(std::string("version ") + (minimum <= 100 && 100 <= current ? "+" : "-"));
    };
    _misc->OnNotificationsResponse = [&](const std::string&) { told.push_back("reminders"); };
    _misc->GetDailyTip(1);
    // Settling after each request keeps the order of the entries in told fixed, which the
    // comparison below relies on.
    Settle();
    _misc->GetNotificationsList();
    Settle();
    _misc->GetVersion();
    Settle();
    EXPECT_EQ(told, (std::vector<std::string>{"tip +", "reminders", "version +"}));
    // The optional must be filled before the next line may look inside it.
    ASSERT_TRUE(_container.Resolve<NotificationData>()->NotificationsReceived.has_value());
    EXPECT_FALSE(_container.Resolve<NotificationData>()->NotificationsReceived->empty());
}

TEST_F(DemoAccountAnswers, GuestSignsInAndOut) {
    std::vector<SlotCall> calls;
    _account->OnGuestLoginResponse = [&](bool success, const std::string& message, const std::string& error) {
        calls.push_back({success, message, error});
    };
    _account->GuestLogin();
    Settle();
    // Exactly one callback is expected, and stopping here otherwise keeps calls[0] valid.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].success);
    EXPECT_TRUE(_accountType->IsGuest());
    EXPECT_FALSE(_http->Token.empty());
    EXPECT_TRUE(_account->IsLoggedIn());

    bool deviceReported = false;
    _account->OnSetUserDeviceResponse = [&](bool success, const std::string&, const std::string&) { deviceReported = success; };
    // Five requests go out from here without a pause, and the one Settle below waits for them
    // together.
    _account->SetUserDevice();
    _account->UpdateFirebaseToken("push");
    _account->SendDeviceId(std::to_string(_profile->user_id), "demo-device", "100", ABTestMessage::logged_in);
    // Starting at -1 tells an answered total of 0 from a callback that never ran.
    int points = -1;
    _misc->OnGetPointsResponse = [&](int total) { points = total; };
    _misc->GetFriendPoints();
    bool home = false;
    _misc->OnHomePageDataResponse = [&](bool success, int, const std::string&, const std::string&, const std::string&,
                                        int, int, int) { home = success; };
    _misc->GetHomePageData();
    Settle();
    EXPECT_TRUE(deviceReported);
    EXPECT_EQ(points, 0);
    EXPECT_TRUE(home);
    // The fixture's logout count must still be zero here, before the test itself logs out.
    EXPECT_EQ(_logouts, 0);

    bool loggedOut = false;
    _account->OnLogoutResponse = [&](bool success, const std::string&) { loggedOut = success; };
    _account->Logout();
    Settle();
    EXPECT_TRUE(loggedOut);
    EXPECT_FALSE(_account->IsLoggedIn());
}
