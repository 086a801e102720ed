/*
 * Sets up a signed-out session against the loopback server and offers shortcuts to route answers
 * and count requests. The server starts first, process state is reset next, and only then are the
 * data folder, address and headers put in place.
 */
#include "support/SessionFixture.h"

#include "backend/HttpData.h"
#include "platform/net/HttpClient.h"
#include "platform/wiring/DiContainer.h"
#include "support/ProcessState.h"
#include "support/PumpUntil.h"

#include <gtest/gtest.h>

namespace testsupport {

void SessionFixture::SetUp() {
    LoopbackFixture::SetUp();
    // Clears HttpData::URL and the default headers, so both are set after it.
    ResetProcessState();
    _dataDir.emplace();
    HttpData::URL = BaseUrl();
    // Set once at start-up by the app-content connector.
    platform::HttpClient::DefaultHeaders()["Content-Type"] = "application/json";
    RouteJson("POST", "/api/log", "{}");
}

void SessionFixture::TearDown() {
    // Runs while the server and data folder still exist, so whatever the reset tears down does not
    // outlive them.
    ResetProcessState();
    LoopbackFixture::TearDown();
    _dataDir.reset();
}

// The container must already bind HttpData; the token goes into the instance it resolves.
void SessionFixture::SignIn(platform::DiContainer& container) const { container.Resolve<HttpData>()->Token = _token; }

void SessionFixture::RouteJson(const std::string& method, const std::string& path, const std::string& body,
                               int status) {
    Server().Route(method, path, loopback::Answer::Json(body, status));
}

void SessionFixture::AnswerUnreadCount() { RouteJson("GET", "/api/notifications/get_unread_count", "{}"); }

std::vector<loopback::RecordedRequest> SessionFixture::Received(const std::string& method, const std::string& path) {
    return Server().RequestsTo(method, path);
}

int SessionFixture::Requests(const std::string& method, const std::string& path) {
    return static_cast<int>(Received(method, path).size());
}

// Fails the test if transfers are still pending when the default limit of five seconds passes.
void SessionFixture::Settle() { ASSERT_TRUE(PumpUntilIdle()); }

} // namespace testsupport
