#pragma once
#include "loopback/Server.h"
#include "support/LoopbackFixture.h"
#include "support/TempDataDir.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class DiContainer;
}

namespace testsupport {

// A session with the back end as the app has it once started: a fresh loopback back end and data
// folder, clean process state before and after, the back end's address and the JSON "Content-Type"
// set as start-up sets them, and the analytics log answered. SignIn gives a container's HttpData
// the session's token.
class SessionFixture : public LoopbackFixture {
protected:
    explicit SessionFixture(std::string token = "token") : _token(std::move(token)) {}

    void SetUp() override;
    void TearDown() override;

    void SignIn(platform::DiContainer& container) const;

    void RouteJson(const std::string& method, const std::string& path, const std::string& body, int status = 200);
    // The tab bar asks for its counts under the screens with tabs.
    void AnswerUnreadCount();
    std::vector<loopback::RecordedRequest> Received(const std::string& method, const std::string& path);
    int Requests(const std::string& method, const std::string& path);
    // Every answer on its way arrives, without game time passing.
    void Settle();

    std::optional<TempDataDir> _dataDir;

private:
    std::string _token;
};

} // namespace testsupport
