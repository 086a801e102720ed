#include "app/App.h"
#include "app/DemoBackEnd.h"
#include "app/demo/DemoLogPipe.h"
#include "platform/base/Log.h"
#include "platform/runtime/FramePump.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

// How long the app waits at its end for the back end to keep what its users did and stop.
constexpr auto StopLimit = std::chrono::seconds(5);
// The back end's log lines are taken this often (and at the end), not on every frame.
constexpr auto ReadEvery = std::chrono::milliseconds(20);

// The back end in a process of its own; its log lines join the app's log on the main thread.
class ProcessDemoBackEnd final : public DemoBackEnd, public platform::IFramePump {
public:
    ProcessDemoBackEnd(pid_t child, int log, int life) : _child(child), _log(log), _life(life) {
        platform::FramePumps::Add(this);
    }
    ~ProcessDemoBackEnd() override {
        platform::FramePumps::Remove(this);
        ::close(_life); // the back end's sign to stop
        const auto until = Clock::now() + StopLimit;
        bool ended = false;
        while (!ended) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) break;
            pollfd readable{_log, POLLIN, 0};
            if (::poll(&readable, 1, static_cast<int>(left)) < 0 && errno != EINTR) break;
            ended = ReadLines();
        }
        if (!ended) {
            platform::Log::Error("demo back end did not stop in time; it is ended");
            ::kill(_child, SIGKILL);
        }
        ::close(_log);
        while (::waitpid(_child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }

    loopback::Server* Server() override { return nullptr; }

    void Pump() override {
        const auto now = Clock::now();
        if (now - _lastRead < ReadEvery) return;
        _lastRead = now;
        ReadLines();
    }
    void Wait(int) override {}
    bool HasPendingWork() const override { return false; }

private:
    // Takes what the pipe holds; true at its end (the back end has ended).
    bool ReadLines() {
        char buffer[16384];
        bool ended = false;
        for (;;) {
            const ssize_t got = ::read(_log, buffer, sizeof buffer);
            if (got > 0) {
                _pending.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            ended = got == 0 || errno != EAGAIN;
            break;
        }
        demolog::TakeFrames(_pending, [](int level, const std::string& text) {
            if (level == demolog::StartFailed) {
                // The person is told, not only the log: every screen would just find no connection.
                std::cerr << "the demo back end cannot start: see " << App::LogFile().string() << "\n";
                return;
            }
            if (level < 0 || level > static_cast<int>(platform::LogLevel::Error)) level = static_cast<int>(platform::LogLevel::Error);
            platform::Log::Write(static_cast<platform::LogLevel>(level), text);
        });
        return ended;
    }

    pid_t _child;
    int _log;
    int _life;
    std::string _pending;
    Clock::time_point _lastRead{};
};

void CloseAll(std::initializer_list<int> fds) {
    for (int fd : fds)
        if (fd >= 0) ::close(fd);
}
} // namespace

std::unique_ptr<DemoBackEnd> DemoBackEnd::Start(int listeningSocket, const Folders& folders) {
    std::error_code error;
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "stretchcoach-demo").string();
    auto fail = [&](const std::string& why) -> std::unique_ptr<DemoBackEnd> {
        platform::Log::Error("demo back end cannot start: " + why);
        std::cerr << "the demo back end cannot start: " << why << "\n";
        return nullptr;
    };
    int log[2] = {-1, -1}, life[2] = {-1, -1};
    if (::pipe2(log, O_CLOEXEC) != 0 || ::pipe2(life, O_CLOEXEC) != 0) {
        const std::string why = std::strerror(errno);
        CloseAll({listeningSocket, log[0], log[1], life[0], life[1]});
        return fail("no pipe: " + why);
    }
    // The app's end of the log is read between frames, never waited on.
    ::fcntl(log[0], F_SETFL, ::fcntl(log[0], F_GETFL) | O_NONBLOCK);

    // Each descriptor the back end takes is kept across its start (a dup2 onto itself clears the
    // close-on-exec flag); every other one of the app's stays behind.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd : {listeningSocket, log[1], life[0]}) posix_spawn_file_actions_adddup2(&actions, fd, fd);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    std::vector<std::string> arguments = {program, std::to_string(listeningSocket), std::to_string(log[1]),
                                          std::to_string(life[0]), folders.Demo, folders.Media, folders.State};
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The socket, the log's writing end and the life's reading end are the back end's now.
    CloseAll({listeningSocket, log[1], life[0]});
    if (spawned != 0) {
        CloseAll({log[0], life[1]});
        return fail("cannot run " + program + ": " + std::strerror(spawned));
    }
    return std::make_unique<ProcessDemoBackEnd>(child, log[0], life[1]);
}
