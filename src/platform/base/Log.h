#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// Diagnostic lines. Goes to stderr unless a sink is installed (tests read it, the app writes them
// to its log file).
// Never pass secrets (tokens, passwords, request bodies) to it.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
    static void Write(LogLevel level, const std::string& message);

    // Replaces the sink; an empty sink restores stderr.
    static void SetSink(Sink sink);
    // A sink that writes each line to file, started afresh (owner-only), and to stderr too when
    // echo is set. Null when the file cannot be opened.
    static Sink FileSink(const std::filesystem::path& file, bool echo);
    // Sees every line before the sink does, whatever sink is installed (a test run's checks).
    static void SetWatcher(Sink watcher);
    // Lines below this level are dropped before the sink (default Info).
    static void SetMinimumLevel(LogLevel level);
};

// Captures every line while alive; restores the previous sink on destruction.
class LogCapture {
public:
    struct Line { LogLevel level; std::string text; };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    bool Contains(const std::string& fragment) const;
    int Count(LogLevel level) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    Log::Sink _previous;
};

} // namespace platform
