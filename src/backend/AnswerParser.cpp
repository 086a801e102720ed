/*
 * Turns answer bodies into JSON trees and hands both to their handlers in the order of the Read
 * calls. A short body with nothing queued is parsed and handled inside Read; a long one is parsed
 * on a worker and waits in a queue until Pump reaches it. The mutex guards the queue and each
 * queued text's result, and is not held while a handler runs.
 */
#include "backend/AnswerParser.h"

#include "platform/base/HeapTrim.h"
#include "platform/base/Log.h"
#include "platform/base/SafeCall.h"
#include "platform/base/ThreadReserve.h"

#include <chrono>
#include <utility>

AnswerParser::AnswerParser() { platform::FramePumps::Add(this); }

AnswerParser::~AnswerParser() { platform::FramePumps::Remove(this); }

AnswerParser& AnswerParser::Instance() {
    // Never destroyed: a worker may still be reading an answer while the process ends.
    static AnswerParser* parser = new AnswerParser();
    return *parser;
}

void AnswerParser::Read(std::string body, Handler handler) {
    AnswerParser& parser = Instance();
    auto text = std::make_shared<Text>();
    text->body = std::move(body);
    // A body of exactly WorkerBytes already counts as long.
    const bool shortText = text->body.size() < WorkerBytes;
    {
        std::unique_lock lock(parser._mutex);
        if (shortText && parser._waiting.empty()) {
            // Unlocked first, since the handler may call Read again, which takes this mutex.
            lock.unlock();
            const platform::JsonNode root = platform::JsonNode::Parse(text->body);
            handler(text->body, root);
            return;
        }
        parser._waiting.push_back({text, std::move(handler), !shortText});
        if (shortText) {
            // Behind a long one: read now, handed on in its turn.
            text->root = platform::JsonNode::Parse(text->body, text->warning);
            // No notify is needed: this entry is behind another, so the front's readiness has not
            // changed.
            text->ready = true;
            return;
        }
    }
    // Parsing fills locals without the lock, which is taken only to publish them. The lambda
    // shares ownership of text, so a Reset meanwhile leaves it a valid object to write to.
    platform::ThreadReserve::Post([text, &parser] {
        std::string warning;
        platform::JsonNode root = platform::JsonNode::Parse(text->body, warning);
        std::lock_guard lock(parser._mutex);
        text->root = std::move(root);
        text->warning = std::move(warning);
        text->ready = true;
        parser._readyChanged.notify_all();
    });
}

void AnswerParser::Reset() {
    AnswerParser& parser = Instance();
    std::lock_guard lock(parser._mutex);
    parser._waiting.clear();
}

void AnswerParser::Pump() {
    for (;;) {
        Waiting next;
        {
            std::lock_guard lock(_mutex);
            // A front still being parsed holds back ready entries behind it: with long A then
            // short B, B waits for A.
            if (_waiting.empty() || !_waiting.front().text->ready) return;
            // Taken out before the handler runs, so the handler may call Read or Reset without
            // touching this entry.
            next = std::move(_waiting.front());
            _waiting.pop_front();
        }
        if (!next.text->warning.empty()) platform::Log::Warning(next.text->warning);
        platform::SafeCall("handler", "a back end answer",
                           [&] { next.handler(next.text->body, next.text->root); });
        next.handler = nullptr;
        // Freeing a tree of a million nodes takes tens of milliseconds: a worker does it.
        if (next.onWorker)
            platform::ThreadReserve::Post([text = std::move(next.text)]() mutable {
                // Freed first, so that its pages can be among those given back.
                text.reset();
                platform::HeapTrim::GiveBackFreePages();
            });
    }
}

void AnswerParser::Wait(int maxMilliseconds) {
    std::unique_lock lock(_mutex);
    // The wait releases the mutex, letting the worker publish. It runs no handler and may end by
    // timeout, so Pump still has to follow.
    _readyChanged.wait_for(lock, std::chrono::milliseconds(maxMilliseconds), [this] { return FrontReady(); });
}

bool AnswerParser::HasPendingWork() const {
    std::lock_guard lock(_mutex);
    return !_waiting.empty();
}
