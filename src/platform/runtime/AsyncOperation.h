#pragma once
#include <functional>
#include <string>

namespace platform {

// Something that finishes later (a download, a scene load). Timed routines can await it;
// completion is observed on the main thread.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool IsDone() const { return _done; }
    float Progress() const { return _progress; }
    void SetProgress(float progress) { _progress = progress; }
    // Marks the operation finished and runs the completion callback once.
    void Finish() {
        if (_done) return;
        _done = true;
        _progress = 1.0f;
        if (Completed) {
            auto completed = Completed;
            completed();
        }
    }
    std::function<void()> Completed;

private:
    bool _done = false;
    float _progress = 0.0f;
};

} // namespace platform
