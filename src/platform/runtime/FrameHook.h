#pragma once
#include "platform/runtime/FramePump.h"

#include <functional>

namespace platform {

// Runs a function once a frame, at the frame's start (with the network pumps), while alive.
// For frame-driven work that is not a scene component; nothing to wait on between frames.
class FrameHook : public IFramePump {
public:
    explicit FrameHook(std::function<void()> step) : _step(std::move(step)) { FramePumps::Add(this); }
    ~FrameHook() override { FramePumps::Remove(this); }
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;

    void Pump() override { _step(); }
    void Wait(int) override {}
    bool HasPendingWork() const override { return false; }

private:
    std::function<void()> _step;
};

} // namespace platform
