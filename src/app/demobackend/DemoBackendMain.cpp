// demobackend PORT DATA_FOLDER: the demo back end on 127.0.0.1:PORT, its state in
// DATA_FOLDER/demo-backend.sqlite, until it is interrupted. Apps started with
// --api-url http://127.0.0.1:PORT/ are its users.
#include "loopback/DemoBackend.h"
#include "loopback/DemoStore.h"
#include "platform/base/Content.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

namespace {
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }
} // namespace

int main(int argc, char** argv) {
    int port = 0;
    if (argc == 3) {
        char* end = nullptr;
        const long value = std::strtol(argv[1], &end, 10);
        if (end && *end == '\0' && value > 0 && value < 65536) port = static_cast<int>(value);
    }
    if (port == 0 || std::string(argv[argc - 1]).empty()) {
        std::cerr << "usage: demobackend PORT DATA_FOLDER\n";
        return 2;
    }
    const std::filesystem::path data = argv[2];
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    auto server = loopback::DemoBackend::Start(platform::Content::Path("demo"), data, port);
    if (!server) {
        std::cerr << "demobackend: port " << port << " is taken\n";
        return 1;
    }
    // The voice clips are spoken at build time into the build folder, beside the shipped media.
    if (std::filesystem::is_directory(APP_DEMO_MEDIA_DIR)) server->ServeFolder("/media/", APP_DEMO_MEDIA_DIR);
    std::cout << "Demo back end at " << server->BaseUrl() << ", its state in "
              << (data / loopback::DemoStore::FileName).string() << std::endl;
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server->Stop();
    return 0;
}
