/*
 * Passes each diagnostic line through a level filter, then to the watcher, then either to the
 * installed sink or, without one, to stderr. One mutex guards the sink, the watcher and the
 * minimum level, and also keeps lines from different threads apart on stderr, in a log file and in
 * a capture. A capture works by installing itself as the sink and putting the earlier one back, so
 * nested captures must end in reverse order.
 */
#include "platform/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>

namespace platform {
namespace {
std::mutex g_mutex;
Log::Sink g_sink;
Log::Sink g_watcher;
LogLevel g_minimum = LogLevel::Info;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
} // namespace

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, const std::string& message) {
    Sink sink;
    Sink watcher;
    {
        // Copied under the lock but called after it is released: the sinks made in this file take
        // the same mutex, which is not recursive.
        std::lock_guard lock(g_mutex);
        if (static_cast<int>(level) < static_cast<int>(g_minimum)) return;
        sink = g_sink;
        watcher = g_watcher;
    }
    if (watcher) watcher(level, message);
    if (sink) {
        sink(level, message);
        return;
    }
    std::lock_guard lock(g_mutex);
    std::cerr << "[" << LevelName(level) << "] " << message << '\n';
}

Log::Sink Log::FileSink(const std::filesystem::path& file, bool echo) {
    // Opened owner-only and without following a link: the lines name the user's screens and ids.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    // A file left from an earlier run keeps its mode when opened: it is narrowed here.
    ::fchmod(fd, 0600);
    std::FILE* stream = ::fdopen(fd, "w");
    // Until fdopen succeeds the descriptor is still ours to close; afterwards fclose closes it
    // with the stream.
    if (!stream) {
        ::close(fd);
        return nullptr;
    }
    // Shared because a std::function must be copyable; the file closes when the last copy of the
    // sink goes.
    auto out = std::shared_ptr<std::FILE>(stream, [](std::FILE* f) { std::fclose(f); });
    return [out, echo](LogLevel level, const std::string& message) {
        std::lock_guard lock(g_mutex);
        // Flushed per line: the file holds what led up to a crash.
        std::fprintf(out.get(), "[%s] ", LevelName(level));
        std::fwrite(message.data(), 1, message.size(), out.get());
        std::fputc('\n', out.get());
        std::fflush(out.get());
        if (echo) std::cerr << "[" << LevelName(level) << "] " << message << '\n';
    };
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

void Log::SetWatcher(Sink watcher) {
    std::lock_guard lock(g_mutex);
    g_watcher = std::move(watcher);
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(g_mutex);
    g_minimum = level;
}

LogCapture::LogCapture() {
    {
        // The lock must end before SetSink, which takes the same mutex.
        std::lock_guard lock(g_mutex);
        _previous = g_sink;
    }
    Log::SetSink([this](LogLevel level, const std::string& text) {
        std::lock_guard lock(g_mutex);
        _lines.push_back({level, text});
    });
}

LogCapture::~LogCapture() { Log::SetSink(_previous); }

bool LogCapture::Contains(const std::string& fragment) const {
    for (const auto& line : _lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : _lines)
        if (line.level == level) ++n;
    return n;
}

} // namespace platform
