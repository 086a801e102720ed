#pragma once
#include "loopback/DemoBackend.h"
#include "loopback/Server.h"
#include "platform/base/Content.h"
#include "support/TempFolder.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

// The demo back end on a loopback server, its state in a fresh folder, on a clock the test sets;
// requests go out as the app sends them, answers come back as JSON.
class DemoBackendFixture : public ::testing::Test {
protected:
    using json = nlohmann::json;
    struct Reply {
        int Status = 0;
        json Body;
    };

    void SetUp() override {
        _folder = std::make_unique<TempFolder>("demo-backend");
        // 30 December 2026, 13:00 UTC.
        _now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + std::chrono::hours{13};
        StartBackend();
    }
    void TearDown() override {
        _server.reset();
        _backend.reset();
        _folder.reset();
    }
    // A new back end on the same state file, as after a restart.
    void StartBackend() {
        _server.reset();
        _backend.reset();
        _server = std::make_unique<loopback::Server>();
        _backend = std::make_shared<loopback::DemoBackend>(_folder->Path(), [this] { return _now.load(); }, false);
        _backend->Attach(*_server, platform::Content::Path("demo"));
    }
    void Advance(std::chrono::seconds by) { _now = _now.load() + by; }

    Reply Post(const std::string& path, const json& body, const std::string& token = "") {
        httplib::Client client("127.0.0.1", _server->Port());
        httplib::Headers headers{{"Accept", "application/json"}};
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        auto answer = client.Post(path, headers, body.dump(), "application/json");
        if (!answer) return {};
        return {answer->status, json::parse(answer->body, nullptr, false)};
    }
    Reply Get(const std::string& path, const std::string& token = "") {
        httplib::Client client("127.0.0.1", _server->Port());
        httplib::Headers headers{{"Accept", "application/json"}};
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        auto answer = client.Get(path, headers);
        if (!answer) return {};
        return {answer->status, json::parse(answer->body, nullptr, false)};
    }
    static std::string ErrorOf(const Reply& reply) {
        return reply.Body.is_object() && reply.Body.contains("error") ? reply.Body["error"].get<std::string>() : "";
    }
    static std::string TokenOf(const Reply& reply) {
        return reply.Body.is_object() && reply.Body.contains("token") ? reply.Body["token"].get<std::string>() : "";
    }

    // Signs up and confirms the address; the token of the sign-in that follows.
    std::string SignedUp(const std::string& email, const std::string& password = "stretch123",
                         const std::string& first = "Ana") {
        auto signup = Post("/api/signup", {{"email", email}, {"password", password}, {"firstname", first}, {"lastname", "Lee"}});
        EXPECT_EQ(ErrorOf(signup), "");
        Post("/api/resend_verify_email", {{"email", email}});
        auto login = Post("/api/login", {{"email", email}, {"password", password}, {"signup", false}});
        EXPECT_EQ(ErrorOf(login), "");
        return TokenOf(login);
    }
    std::string Guest() { return TokenOf(Post("/api/guest_login", {{"device_id", ""}, {"timezone", "UTC"}})); }

    // Its own folder: another run of the same test (another build tree's) never shares its state.
    std::unique_ptr<TempFolder> _folder;
    std::atomic<std::chrono::system_clock::time_point> _now;
    std::unique_ptr<loopback::Server> _server;
    std::shared_ptr<loopback::DemoBackend> _backend;
};
