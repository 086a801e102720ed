/*
 * Runs text commands one line per step, driven by the frame hook that Start creates. The wait and
 * expect commands store a deadline and a target, and later steps take no new line until these are
 * settled; other commands are answered at once, mostly by the display. Each outcome passes through
 * Succeed or Fail: a failure ends a script with status 1, while a typed session reports it and
 * goes on. Typed lines are read on a separate thread and handed over through main-thread posts, so
 * the line list changes on the main thread only.
 */
#include "platform/console/ScriptRunner.h"

#include "platform/runtime/FrameHook.h"
#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/console/TextDisplay.h"
#include "platform/runtime/Time.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace platform {
namespace {

// The whole text must be the number: "2" passes, while "2s", a negative number and an empty text
// are refused.
bool ParseSeconds(const std::string& text, double& seconds) {
    std::istringstream in(text);
    return static_cast<bool>(in >> seconds) && in.eof() && seconds >= 0.0;
}

bool NamesControl(const std::string& name) { return name.find('/') != std::string::npos; }

} // namespace

ScriptRunner::ScriptRunner(TextDisplay& display, std::vector<std::string> lines, std::string name)
    : _display(display), _lines(std::move(lines)), _name(std::move(name)) {}

// Input starts out open, so an empty line list means waiting for Add rather than the end of the
// run.
ScriptRunner::ScriptRunner(TextDisplay& display) : _display(display), _name("input"), _typed(true), _inputEnded(false) {}

// The reader and its posts hold their own copy of the flag pointer, so they can still test it
// after the runner is gone. The thread must be detached, because destroying a joinable std::thread
// ends the process.
ScriptRunner::~ScriptRunner() {
    *_alive = false;
    if (_reader.joinable()) _reader.detach(); // blocked on input; its posts check _alive
}

// A file that cannot be opened gives nullopt; an empty one gives an empty list.
std::optional<std::vector<std::string>> ScriptRunner::ReadLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines and comments are kept, so that an index into the list still matches the line
        // number in the file.
        lines.push_back(line);
    }
    return lines;
}

std::vector<TextDisplay::HelpLine> ScriptRunner::Help() {
    return {{TimeGroup, "wait SECONDS              let game time pass"},
            {TimeGroup, "expect VIEW [SECONDS]     the view is shown, now or within SECONDS of game time"},
            {TimeGroup, "expect VIEW/NAME [SECONDS] a control there can be used, now or within SECONDS"},
            {TimeGroup, "quit                      end the app"}};
}

void ScriptRunner::Start() {
    if (!_stepper && !_finished) _stepper = std::make_unique<FrameHook>([this] { Step(); });
}

void ScriptRunner::Add(std::string line) {
    if (!_finished && !_inputEnded) _lines.push_back(std::move(line));
}

// Lines already queued still run; Step ends the run with status 0 once they are used up.
void ScriptRunner::EndInput() { _inputEnded = true; }

void ScriptRunner::ReadStdin() {
    if (_reader.joinable()) return;
    // getline blocks until a line arrives, which would stop the frame loop if it ran on the main
    // thread.
    _reader = std::thread([this, alive = _alive] {
        for (std::string line; *alive && std::getline(std::cin, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            MainThread::Post([this, alive, line] {
                if (*alive) Add(line);
            });
        }
        // Posts run in order, so the input closes only after the last line has been added.
        MainThread::Post([this, alive] {
            if (*alive) EndInput();
        });
    });
}

bool ScriptRunner::IsIdle() const { return _finished || (_expecting.empty() && _waitUntil < 0.0 && _next >= _lines.size()); }

void ScriptRunner::Step() {
    if (_finished) return;
    // Unscaled: a paused routine or a popup that stops the time scale must not stop the script's
    // clock, or a wait (or an expectation's limit) would never end.
    const double now = Time::unscaledTimeAsDouble();
    // An expectation keeps its limit in _waitUntil too, so it is handled before the plain wait
    // below, which would otherwise take that limit for its own. Once it is met, the same step goes
    // on to the next line.
    if (!_expecting.empty()) {
        CheckExpectation(now);
        if (!_expecting.empty() || _finished) return;
    }
    if (_waitUntil >= 0.0) {
        // The small margin absorbs rounding: a wait of 2 begun at 10 also ends at 11.9999995.
        if (now < _waitUntil - 1e-6) return;
        _waitUntil = -1.0;
        Succeed("waited");
    }
    // Skip to the next line that does something.
    while (_next < _lines.size()) {
        const std::string& raw = _lines[_next];
        const auto start = raw.find_first_not_of(" \t");
        if (start != std::string::npos && raw[start] != '#') break;
        ++_next;
    }
    if (_next >= _lines.size()) {
        if (_inputEnded) End(0);
        return;
    }
    // Advanced before the line runs, so _next is the 1-based number that Fail prints: the line at
    // index 2 is reported as 3.
    const std::string line = _lines[_next++];
    RunLine(line, now);
}

void ScriptRunner::RunLine(const std::string& line, double now) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    if (command == "wait" || command == "expect") {
        std::string awaited, secondsText;
        if (command == "expect") in >> awaited;
        in >> secondsText;
        double seconds = 0.0;
        const bool number = ParseSeconds(secondsText, seconds);
        std::string extra;
        if (in >> extra) {
            Fail("extra words after " + command + (command == "wait" ? " SECONDS" : " VIEW [SECONDS]") + ": \"" + extra + "\"");
        } else if (command == "wait" && !number) {
            Fail("wait needs a number of seconds");
        } else if (command == "expect" && (awaited.empty() || (!secondsText.empty() && !number))) {
            Fail("expect VIEW [SECONDS], or expect VIEW/NAME [SECONDS]");
        } else {
            // Without SECONDS the limit is now, so the check below either succeeds or fails within
            // this step.
            _waitUntil = now + seconds;
            _expecting = awaited;
            if (!_expecting.empty()) {
                CheckExpectation(now);
            } else if (seconds <= 0.0) {
                _waitUntil = -1.0;
                Succeed("waited");
            }
        }
        return;
    }
    if (command == "quit") {
        if (std::string extra; in >> extra) {
            Fail("extra words after quit: \"" + extra + "\"");
            return;
        }
        Succeed("quit");
        End(0);
        return;
    }
    TextCommandResult result;
    // Answered here rather than by Execute, so that the runner's own commands can be passed to the
    // display's help.
    if (command == "help") {
        std::string extra;
        result = in >> extra ? TextCommandResult{false, "extra words after help: \"" + extra + "\"", {}}
                             : TextCommandResult{true, "", _display.Help(Help())};
    } else {
        result = _display.Execute(line);
    }
    // Written before the outcome, so a typed session shows the output above its "ok" or "failed"
    // line.
    if (!result.Output.empty()) _display.WriteOutput(result.Output);
    if (result.Ok) {
        Succeed(result.Message);
        // Set after Succeed, which replaces _last with an empty output.
        _last.Output = result.Output;
    } else {
        Fail(result.Message);
    }
}

void ScriptRunner::CheckExpectation(double now) {
    const bool control = NamesControl(_expecting);
    TextCommandResult state = control ? TextDisplay::CheckUsable(_expecting)
                                      : TextCommandResult{TextDisplay::IsShown(_expecting), {}, {}};
    if (state.Ok) {
        const std::string met = _expecting + (control ? " can be used" : " is shown");
        // The target and limit are cleared together; a limit left behind would be taken for a
        // plain wait by the next step.
        _expecting.clear();
        _waitUntil = -1.0;
        Succeed(met);
    } else if (now >= _waitUntil - 1e-6) {
        std::string message;
        if (control) {
            message = "expected control \"" + _expecting + "\" is not usable: " + state.Message;
        } else {
            std::string shown;
            for (const auto& view : TextDisplay::ShownViews()) shown += (shown.empty() ? "" : ", ") + view;
            message = "expected view \"" + _expecting + "\" is not shown (shown: " + (shown.empty() ? "nothing" : shown) + ")";
        }
        _expecting.clear();
        _waitUntil = -1.0;
        Fail(message);
    }
}

void ScriptRunner::Succeed(std::string message) {
    if (_typed) _display.Write((message.empty() ? std::string("ok") : "ok: " + message) + "\n");
    _last = {true, std::move(message), {}};
}

void ScriptRunner::Fail(const std::string& message) {
    _last = {false, message, {}};
    // The number still fits when an expectation runs out many frames later, because no further
    // line is taken meanwhile.
    _failure = _name + ":" + std::to_string(_next) + ": " + message;
    if (_typed) {
        // A person at the terminal reads it and goes on.
        _display.Write("failed: " + message + "\n");
        return;
    }
    Log::Error(_failure);
    End(1);
}

void ScriptRunner::End(int status) {
    // Set before the callback, so that IsIdle, Add and Step already see a finished run while it
    // executes.
    _finished = true;
    _status = status;
    if (Finished) Finished(status);
}

} // namespace platform
