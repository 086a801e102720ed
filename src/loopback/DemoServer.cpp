#include "loopback/DemoServer.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace loopback {
namespace {

bool ReadText(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

std::string ContentTypeFor(const std::filesystem::path& file) {
    auto ext = file.extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".html") return "text/html";
    return "text/plain";
}

} // namespace

std::unique_ptr<Server> DemoServer::Start(const std::filesystem::path& demoFolder) {
    auto server = std::make_unique<Server>();
    LoadRoutes(*server, demoFolder);
    server->ServeFolder("/media/", demoFolder / "media");
    return server;
}

int DemoServer::LoadRoutes(Server& server, const std::filesystem::path& demoFolder) {
    std::string text;
    if (!ReadText(demoFolder / "routes.json", text)) {
        platform::Log::Warning("demo back end: no routes.json in " + demoFolder.string());
        return 0;
    }
    auto table = nlohmann::json::parse(text, nullptr, false);
    if (!table.is_object()) {
        platform::Log::Error("demo back end: routes.json is not a JSON object");
        return 0;
    }
    int added = 0;
    for (const auto& [key, route] : table.items()) {
        auto blank = key.find(' ');
        if (blank == std::string::npos || !route.is_object() || key.compare(blank + 1, 1, "/") != 0) {
            platform::Log::Warning("demo back end: skipped route \"" + key + "\"");
            continue;
        }
        Answer answer;
        answer.Status = route.value("status", 200);
        answer.DelayMs = route.value("delayMs", 0);
        if (auto file = route.value("file", std::string()); !file.empty()) {
            auto path = demoFolder / "answers" / file;
            if (!ReadText(path, answer.Body)) {
                platform::Log::Warning("demo back end: missing answer file " + path.string());
                continue;
            }
            answer.ContentType = ContentTypeFor(path);
        }
        answer.ContentType = route.value("contentType", answer.ContentType);
        server.Route(key.substr(0, blank), key.substr(blank + 1), std::move(answer));
        ++added;
    }
    return added;
}

} // namespace loopback
