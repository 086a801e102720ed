#include "platform/console/ScriptRunner.h"

#include "platform/runtime/FrameHook.h"
#include "platform/base/Log.h"
#include "platform/console/TextDisplay.h"
#include "platform/runtime/Time.h"

#include <fstream>
#include <sstream>

namespace platform {
namespace {

bool ParseSeconds(const std::string& text, double& seconds) {
    std::istringstream in(text);
    return static_cast<bool>(in >> seconds) && in.eof() && seconds >= 0.0;
}

} // namespace

ScriptRunner::ScriptRunner(TextDisplay& display, std::vector<std::string> lines, std::string name)
    : _display(display), _lines(std::move(lines)), _name(std::move(name)) {}

ScriptRunner::~ScriptRunner() = default;

std::optional<std::vector<std::string>> ScriptRunner::ReadLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void ScriptRunner::Start() {
    if (!_stepper && !_finished) _stepper = std::make_unique<FrameHook>([this] { Step(); });
}

void ScriptRunner::Step() {
    if (_finished) return;
    const double now = Time::timeAsDouble();
    if (!_expecting.empty()) {
        CheckExpectation(now);
        if (!_expecting.empty() || _finished) return;
    }
    if (_waitUntil >= 0.0) {
        if (now < _waitUntil - 1e-6) return;
        _waitUntil = -1.0;
    }
    // Skip to the next line that does something.
    while (_next < _lines.size()) {
        const std::string& raw = _lines[_next];
        const auto start = raw.find_first_not_of(" \t");
        if (start != std::string::npos && raw[start] != '#') break;
        ++_next;
    }
    if (_next >= _lines.size()) {
        End(0);
        return;
    }
    const std::string line = _lines[_next++];
    std::istringstream in(line);
    std::string command;
    in >> command;
    if (command == "wait" || command == "expect") {
        std::string view, secondsText;
        if (command == "expect") in >> view;
        in >> secondsText;
        double seconds = 0.0;
        const bool number = ParseSeconds(secondsText, seconds);
        if (command == "wait" && !number) {
            Fail("wait needs a number of seconds");
        } else if (command == "expect" && (view.empty() || (!secondsText.empty() && !number))) {
            Fail("expect VIEW [SECONDS]");
        } else {
            _waitUntil = now + seconds;
            _expecting = view;
            if (!_expecting.empty() && seconds <= 0.0) CheckExpectation(now);
        }
        return;
    }
    const auto result = _display.Execute(line);
    if (!result.Ok) Fail(result.Message);
}

void ScriptRunner::CheckExpectation(double now) {
    if (TextDisplay::IsShown(_expecting)) {
        _expecting.clear();
        _waitUntil = -1.0;
    } else if (now >= _waitUntil - 1e-6) {
        std::string shown;
        for (const auto& view : TextDisplay::ShownViews()) shown += (shown.empty() ? "" : ", ") + view;
        Fail("expected view \"" + _expecting + "\" is not shown (shown: " + (shown.empty() ? "nothing" : shown) + ")");
    }
}

void ScriptRunner::Fail(const std::string& message) {
    _failure = _name + ":" + std::to_string(_next) + ": " + message;
    Log::Error(_failure);
    End(1);
}

void ScriptRunner::End(int status) {
    _finished = true;
    _status = status;
    if (Finished) Finished(status);
}

} // namespace platform
