/*
 * Builds the scripted answers the loopback server can send, sound or broken on purpose. Json is
 * the base that most of the other builders go through, each adding its content type, fault or
 * timing to the Answer it returns; nothing is sent or delayed here, the fields merely describe
 * what should happen.
 */
#include "loopback/Answer.h"

namespace loopback {

Answer Answer::Json(std::string body, int status) {
    Answer answer;
    answer.Status = status;
    answer.Body = std::move(body);
    return answer;
}

Answer Answer::Text(std::string body, std::string contentType, int status) {
    Answer answer = Json(std::move(body), status);
    answer.ContentType = std::move(contentType);
    return answer;
}

Answer Answer::CloseBeforeStatus() {
    Answer answer;
    answer.Fault = AnswerFault::CloseBeforeStatus;
    return answer;
}

Answer Answer::CloseMidBody(std::string body) {
    Answer answer = Json(std::move(body));
    // The whole body is kept here, since the headers must announce its full length.
    answer.Fault = AnswerFault::CloseMidBody;
    return answer;
}

Answer Answer::EmptyAnswer() { return Json(""); }

// The text stops inside a string, so a parser fails on it although status and content type look
// right.
Answer Answer::MalformedJson() { return Json(R"({"user": {"user_id": 12, "firstname": "Ann)"); }

Answer Answer::ServerErrorPage() {
    return Text("<html><head><title>500 Internal Server Error</title></head>"
                "<body><h1>Internal Server Error</h1></body></html>",
                "text/html", 500);
}

Answer Answer::Unauthorized() { return Json(R"({"message":"Unauthenticated."})", 401); }

// Takes a finished Answer by value and changes the delay alone, so it can wrap any other builder's
// result, including a faulty one.
Answer Answer::Slow(Answer answer, int delayMs) {
    answer.DelayMs = delayMs;
    return answer;
}

Answer Answer::Trickle(std::string body, std::string contentType, size_t pieceBytes, int pauseMs) {
    Answer answer = Text(std::move(body), std::move(contentType));
    answer.TrickleBytes = pieceBytes;
    answer.TricklePauseMs = pauseMs;
    return answer;
}

} // namespace loopback
