#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string>

namespace {
std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

struct Options {
    bool fast = false;
    long frames = -1; // run until stopped
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            options.frames = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || options.frames < 0) return false;
        } else {
            return false;
        }
    }
    return true;
}
} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        platform::Log::Error("usage: stretchcoach [--fast] [--frames N]");
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    platform::Log::Info("stretchcoach starting");

    long framesRun = 0;
    auto shouldStop = [&] {
        if (g_stop) return true;
        if (options.frames >= 0 && framesRun >= options.frames) return true;
        ++framesRun;
        return false;
    };
    if (options.fast)
        platform::Engine::RunFast(shouldStop);
    else
        platform::Engine::RunRealtime(shouldStop);

    platform::Log::Info("stretchcoach stopped after " + std::to_string(framesRun) + " frames");
    return 0;
}
