// stretchcoach-demo SOCKET LOG LIFE DEMO_FOLDER MEDIA_FOLDER STATE_FOLDER: the demo back end as
// the app runs it, a process of its own. It serves on the listening socket SOCKET, sends its log
// lines to the pipe LOG (see DemoLogPipe.h), and stops, keeping what its users did, when the pipe
// LIFE ends: when the app closes it or ends in any way.
#include "app/demo/DemoEntry.h"
#include "app/demo/DemoLogPipe.h"
#include "loopback/Server.h"
#include "platform/base/Log.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnStop(int) { g_stop = 1; }

bool ReadDescriptor(const char* text, int& fd) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || value < 0 || value > 65535) return false;
    fd = static_cast<int>(value);
    return true;
}

void WriteAll(int fd, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + sent, bytes.size() - sent);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return; // the app is gone: nobody reads the log any more
        sent += static_cast<std::size_t>(wrote);
    }
}
} // namespace

int main(int argc, char** argv) {
    int listening = -1, log = -1, life = -1;
    if (argc != 7 || !ReadDescriptor(argv[1], listening) || !ReadDescriptor(argv[2], log) ||
        !ReadDescriptor(argv[3], life)) {
        std::cerr << "usage: stretchcoach-demo SOCKET LOG LIFE DEMO_FOLDER MEDIA_FOLDER STATE_FOLDER (the app starts it)\n";
        return 2;
    }
    // A Ctrl-C at the terminal reaches the whole group: the app ends first, then closes LIFE.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction stop {};
    stop.sa_handler = OnStop; // no SA_RESTART: the wait below wakes
    sigaction(SIGTERM, &stop, nullptr);

    static std::mutex writing;
    platform::Log::SetSink([log](platform::LogLevel level, const std::string& line) {
        std::lock_guard lock(writing);
        WriteAll(log, demolog::Frame(static_cast<int>(level), line));
    });
    auto server = StartDemoServer(listening, argv[4], argv[5], argv[6]);
    if (!server) {
        ::close(listening);
        std::lock_guard lock(writing);
        WriteAll(log, demolog::Frame(demolog::StartFailed, "see the log"));
        return 1;
    }
    for (char byte = 0; !g_stop;) {
        const ssize_t got = ::read(life, &byte, 1);
        if (got == 0 || (got < 0 && errno != EINTR)) break;
    }
    server->Stop();
    server.reset();
    return 0;
}
