#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class FrameHook;
class TextDisplay;

// Runs text-display commands from a script, one line a frame, plus "wait N" (N seconds of
// game time) and "expect VIEW [N]" (the view is shown, now or within N seconds of game time).
// Blank lines and lines starting with "#" are skipped. The run ends at the last line with
// status 0, or at the first command that fails or expectation that is not met with status 1
// and a message naming the line.
class ScriptRunner {
public:
    ScriptRunner(TextDisplay& display, std::vector<std::string> lines, std::string name = "script");
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    static std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path);

    // Steps once a frame from now on.
    void Start();
    // One frame's worth: the next line, or the running wait.
    void Step();

    bool IsFinished() const { return _finished; }
    int ExitStatus() const { return _status; }
    const std::string& Failure() const { return _failure; }
    // Runs once when the script ends, with its status.
    std::function<void(int status)> Finished;

private:
    void CheckExpectation(double now);
    void Fail(const std::string& message);
    void End(int status);

    TextDisplay& _display;
    std::vector<std::string> _lines;
    std::string _name;
    size_t _next = 0;
    double _waitUntil = -1.0;
    std::string _expecting; // view awaited until _waitUntil
    bool _finished = false;
    int _status = 0;
    std::string _failure;
    std::unique_ptr<FrameHook> _stepper;
};

} // namespace platform
