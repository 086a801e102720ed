#pragma once
#include "platform/base/JsonNode.h"
#include "platform/runtime/FramePump.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

// Reads the back end's answers into JSON trees. A short answer is read at once; a long one (up to
// the transfer bound, megabytes) would hold its frame for a tenth of a second or more, so a worker
// thread reads it and the frame loop hands it on when it is ready, later answers waiting behind it
// so that every handler still runs in the order the answers came. The tree of a long answer is
// also freed on a worker thread once its handler is done.
class AnswerParser : public platform::IFramePump {
public:
    // Body and tree of one answer; both live until the handler returns.
    using Handler = std::function<void(const std::string& body, const platform::JsonNode& root)>;
    // Answers from this length on are read off the main thread.
    static constexpr std::size_t WorkerBytes = 256u << 10;

    static AnswerParser& Instance();
    // Runs handler on the main thread with the answer read: here and now when body is short and no
    // answer waits, else from a later Pump.
    static void Read(std::string body, Handler handler);
    // Tests only: the answers waiting are dropped without their handlers; readings still running end unseen.
    static void Reset();

    void Pump() override;
    void Wait(int maxMilliseconds) override;
    bool HasPendingWork() const override;

    ~AnswerParser() override;
    AnswerParser(const AnswerParser&) = delete;
    AnswerParser& operator=(const AnswerParser&) = delete;

private:
    AnswerParser();
    // What a worker thread reads and frees; the handler stays on the main thread.
    struct Text {
        std::string body;
        platform::JsonNode root;
        std::string warning;
        bool ready = false;
    };
    struct Waiting {
        std::shared_ptr<Text> text;
        Handler handler;
        bool onWorker = false;
    };
    bool FrontReady() const { return _waiting.empty() || _waiting.front().text->ready; }

    mutable std::mutex _mutex;
    std::condition_variable _readyChanged;
    std::deque<Waiting> _waiting;
};
