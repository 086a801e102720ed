/*
 * Turns a folder of JSON answers into routes of a loopback server. Start hands the server a set-up
 * function that adds the routes, the languages and the media folders. LoadRoutes reads the route
 * table and the answer bodies once, so later edits to those files do not show until it runs again.
 * Requests are then answered from memory, after the optional guard and, for some routes, a look at
 * the request body.
 */
#include "loopback/DemoServer.h"
#include "loopback/DemoLanguages.h"

#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

namespace loopback {
namespace {

// Leaves text as it was when the file cannot be opened; an empty file counts as read.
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
    // The comparison minds case, so a ".JSON" file would be sent as plain text unless its route
    // names a contentType.
    if (ext == ".json") return "application/json";
    if (ext == ".html") return "text/html";
    return "text/plain";
}

// The body's top-level value under key as text: a string as it is, anything else as its JSON.
std::string BodyValue(const std::string& body, const std::string& key) {
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object() || !json.contains(key)) return {};
    const auto& value = json[key];
    // The number 0 and the string "0" both become the text 0, so either finds the same entry under
    // "files".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

std::unique_ptr<Server> DemoServer::Start(const std::filesystem::path& demoFolder, int listeningSocket,
                                          const std::filesystem::path& extraMedia) {
    // The server runs this once its port is known and before it accepts connections, so BaseUrl is
    // usable in LoadRoutes and no request meets a half-filled table. It runs inside the
    // constructor, which is why capturing by reference is enough.
    return std::make_unique<Server>(listeningSocket, [&](Server& server) {
        LoadRoutes(server, demoFolder);
        DemoLanguages::Attach(server, demoFolder);
        server.ServeFolder("/media/", demoFolder / "media");
        // Folders are tried in the order added, so a file of the same name in demoFolder/media
        // wins.
        if (!extraMedia.empty()) server.ServeFolder("/media/", extraMedia);
    });
}

int DemoServer::LoadRoutes(Server& server, const std::filesystem::path& demoFolder, const Guard& guard) {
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
    const std::string media = server.BaseUrl() + "media/";
    int added = 0;
    for (const auto& item : table.items()) {
        // Named references, not a structured binding: the answer loader below captures the route.
        const std::string& key = item.key();
        const nlohmann::json& route = item.value();
        auto blank = key.find(' ');
        // The key is split at its first blank, and the path must start right after it: "GET /a"
        // passes, while "GET a" and "GET  /a" are skipped.
        if (blank == std::string::npos || !route.is_object() || key.compare(blank + 1, 1, "/") != 0) {
            platform::Log::Warning("demo back end: skipped route \"" + key + "\"");
            continue;
        }
        Answer answer;
        answer.Status = route.value("status", 200);
        answer.DelayMs = route.value("delayMs", 0);
        auto load = [&](const std::string& file, Answer& into) {
            // No file is a success that leaves the body and content type alone.
            if (file.empty()) return true;
            auto path = demoFolder / "answers" / file;
            if (!ReadText(path, into.Body)) {
                platform::Log::Warning("demo back end: missing answer file " + path.string());
                return false;
            }
            // Answers that carry whole media addresses name the server's own media folder.
            for (auto at = into.Body.find(MediaPlaceholder); at != std::string::npos;
                 at = into.Body.find(MediaPlaceholder, at + media.size()))
                into.Body.replace(at, MediaPlaceholder.size(), media);
            // The extension gives the default, and a contentType in the route overrides it.
            into.ContentType = ContentTypeFor(path);
            into.ContentType = route.value("contentType", into.ContentType);
            return true;
        };
        // Set here as well, because load does not reach its own content type lines for a route
        // without a file.
        answer.ContentType = route.value("contentType", answer.ContentType);
        if (!load(route.value("file", std::string()), answer)) continue;

        // "byBody": {"key": "status", "files": {"0": "a.json", ...}} picks the file by a value of the request body.
        const auto byBody = route.find("byBody");
        if (byBody != route.end() && byBody->is_object()) {
            const std::string bodyKey = byBody->value("key", std::string());
            std::map<std::string, Answer> answers;
            bool complete = true;
            const nlohmann::json files = byBody->value("files", nlohmann::json::object());
            for (const auto& [value, file] : files.items()) {
                // Starts from the route's own answer, so each choice shares its status and delay
                // and load replaces the body and content type.
                Answer picked = answer;
                // complete stands last so that load still runs after an earlier failure and logs
                // each missing file.
                complete = file.is_string() && load(file.get<std::string>(), picked) && complete;
                answers.emplace(value, std::move(picked));
            }
            // One unusable file drops the whole route, not just its own value.
            if (!complete) continue;
            // The handler outlives this call, so it holds copies of the answers, the key and the
            // guard.
            server.Route(key.substr(0, blank), key.substr(blank + 1),
                         [answer, answers = std::move(answers), bodyKey, guard](const RecordedRequest& request) {
                             if (guard)
                                 if (auto instead = guard(request)) return *instead;
                             auto picked = answers.find(BodyValue(request.Body, bodyKey));
                             // A body that is not a JSON object, lacks the key or holds an
                             // unlisted value gets the route's plain answer.
                             return picked == answers.end() ? answer : picked->second;
                         });
            ++added;
            continue;
        }
        if (guard)
            server.Route(key.substr(0, blank), key.substr(blank + 1), [answer = std::move(answer), guard](const RecordedRequest& request) {
                if (auto instead = guard(request)) return *instead;
                return answer;
            });
        else
            server.Route(key.substr(0, blank), key.substr(blank + 1), std::move(answer));
        ++added;
    }
    return added;
}

} // namespace loopback
