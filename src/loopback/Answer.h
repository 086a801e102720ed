#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace loopback {

// How the server breaks an answer on purpose.
enum class AnswerFault {
    None,
    CloseBeforeStatus, // the connection closes once the request is read, before any answer byte
    CloseMidBody,      // status and headers announce the whole body; half of it comes, then the close
};

// A scripted answer of the loopback server.
struct Answer {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    std::vector<std::pair<std::string, std::string>> Headers; // extra answer headers
    int DelayMs = 0;            // real time the server waits before answering
    size_t TrickleBytes = 0;    // when set, the body goes out in pieces of this size ...
    int TricklePauseMs = 0;     // ... with this pause between them
    AnswerFault Fault = AnswerFault::None;

    static Answer Json(std::string body, int status = 200);
    static Answer Text(std::string body, std::string contentType, int status = 200);
    static Answer CloseBeforeStatus();
    static Answer CloseMidBody(std::string body);
    // Status 200 with a body of no bytes.
    static Answer EmptyAnswer();
    // Status 200, declared JSON, cut off inside an object.
    static Answer MalformedJson();
    // Status 500 with an HTML error page, as a failing web server sends it.
    static Answer ServerErrorPage();
    static Answer Unauthorized();
    static Answer Slow(Answer answer, int delayMs);
    static Answer Trickle(std::string body, std::string contentType, size_t pieceBytes, int pauseMs);
};

} // namespace loopback
