#pragma once
#include "loopback/Answer.h"
#include "loopback/Server.h"

#include <cstddef>
#include <memory>

namespace testsupport {

// Holds answers of the loopback server until the test releases them, so a test puts the answers
// in the order it means instead of racing server delays. A held request keeps its server thread
// waiting; the gate lets everything through when released or destroyed (before the server stops).
class AnswerGate {
public:
    AnswerGate();
    ~AnswerGate();
    AnswerGate(const AnswerGate&) = delete;
    AnswerGate& operator=(const AnswerGate&) = delete;

    // A route handler that waits at the gate, then gives answer.
    loopback::Server::Handler Hold(loopback::Answer answer) const;
    // Requests waiting at the gate now.
    std::size_t Held() const;
    // Lets the waiting requests and every later one through.
    void Release();

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace testsupport
