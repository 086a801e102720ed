#pragma once
#include "platform/console/TextCommandResult.h"
#include "platform/console/TextDisplay.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class FrameHook;

// Runs text-display commands, one line a frame, plus "wait N" (N seconds of game time, unscaled:
// it passes while the time scale is 0), "expect VIEW [N]" (the view is shown, now or within N
// seconds of game time), "expect
// VIEW/NAME [N]" (a control there can be used, now or within N seconds), "help" and "quit".
// Blank lines and lines starting with "#" are skipped. What a command shows (show, help) is
// written to the display.
// A script has all its lines at once: the run ends at the last line or at quit with status 0,
// or at the first command that fails or expectation that is not met with status 1 and a message
// naming the line. Typed input comes line by line (Add, ReadStdin): each result is written
// ("ok: ..." or "failed: ..."), a failure does not end the run, and quit or the end of the input
// ends it with status 0.
class ScriptRunner {
public:
    ScriptRunner(TextDisplay& display, std::vector<std::string> lines, std::string name = "script");
    // Typed input; no line yet.
    explicit ScriptRunner(TextDisplay& display);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    static std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path);

    // Steps once a frame from now on.
    void Start();
    // One frame's worth: the next line, or the running wait.
    void Step();

    // Typed input: one more line, and the end of the input.
    void Add(std::string line);
    void EndInput();
    // Typed input read from stdin on a thread of its own; each line is added on the main thread.
    void ReadStdin();

    // Every line given so far has run to its end (no wait or expectation running).
    bool IsIdle() const;
    // A wait or an expectation is running.
    bool IsWaiting() const { return !_finished && (!_expecting.empty() || _waitUntil >= 0.0); }
    // The last command's result (a met expectation or a finished wait included).
    const TextCommandResult& LastResult() const { return _last; }
    bool IsFinished() const { return _finished; }
    int ExitStatus() const { return _status; }
    const std::string& Failure() const { return _failure; }
    // Runs once when the run ends, with its status.
    std::function<void(int status)> Finished;

    inline static const std::string TimeGroup = "Wait and end";
    // The runner's own commands for the help.
    static std::vector<TextDisplay::HelpLine> Help();

private:
    void RunLine(const std::string& line, double now);
    void CheckExpectation(double now);
    void Succeed(std::string message);
    void Fail(const std::string& message);
    void End(int status);

    TextDisplay& _display;
    std::vector<std::string> _lines;
    std::string _name;
    bool _typed = false;
    bool _inputEnded = true;
    size_t _next = 0;
    double _waitUntil = -1.0;
    std::string _expecting; // view or control awaited until _waitUntil
    bool _finished = false;
    int _status = 0;
    std::string _failure;
    TextCommandResult _last{true, "", {}};
    std::unique_ptr<FrameHook> _stepper;
    std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);
    std::thread _reader;
};

} // namespace platform
