#pragma once
#include "loopback/Server.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testsupport {

// A fresh loopback back end per test, and clean process-wide HTTP state before and after.
class LoopbackFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // "http://127.0.0.1:PORT/"
    std::string BaseUrl() const { return _server->BaseUrl(); }
    std::string UrlOf(const std::string& path) const { return BaseUrl() + path; }
    loopback::Server& Server() { return *_server; }

private:
    std::unique_ptr<loopback::Server> _server;
};

} // namespace testsupport
