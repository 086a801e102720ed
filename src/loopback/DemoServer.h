#pragma once
#include "loopback/Server.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace loopback {

// The back end of the demo mode: a loopback server answering from a folder (content/demo/):
//   routes.json   {"METHOD /path": {"file": "answer.json", "status": 200}, ...}
//                 "file" is under answers/; optional "contentType" (else by extension) and
//                 "delayMs". A route without "file" answers an empty body. "byBody":
//                 {"key": "status", "files": {"0": "a.json"}} picks the file by a body value.
//   answers/      the answer bodies
//   media/        served as static files under "/media/" (voice clips, pictures)
// In an answer body, "{{media}}" stands for the server's media base address.
// So the app's back-end base address is BaseUrl() and its media base address BaseUrl() + "media/".
class DemoServer {
public:
    inline static const std::string MediaPlaceholder = "{{media}}";
    // On a socket of its own, or on one that already listens (see Server); the files of
    // extraMedia, when given, are served under "/media/" too, after demoFolder's.
    static std::unique_ptr<Server> Start(const std::filesystem::path& demoFolder, int listeningSocket = -1,
                                         const std::filesystem::path& extraMedia = {});
    // Runs before a fixed answer; an answer it gives is sent instead.
    using Guard = std::function<std::optional<Answer>(const RecordedRequest&)>;
    // Adds the routes of demoFolder/routes.json to server; returns how many. A broken table or
    // a missing answer file is logged and skipped.
    static int LoadRoutes(Server& server, const std::filesystem::path& demoFolder, const Guard& guard = {});
};

} // namespace loopback
