#include "app/demo/DemoEntry.h"

#include "loopback/DemoBackend.h"
#include "loopback/DemoServer.h"
#include "platform/base/Log.h"

#include <exception>
#include <string>

loopback::Server* StretchcoachDemoStart(int listeningSocket, const char* demoFolder, const char* mediaFolder,
                                        const char* stateFolder) {
    try {
        if (*stateFolder) return loopback::DemoBackend::Start(demoFolder, stateFolder, 0, listeningSocket, mediaFolder).release();
        return loopback::DemoServer::Start(demoFolder, listeningSocket, mediaFolder).release();
    } catch (const std::exception& error) {
        // Nothing may leave a C entry point.
        platform::Log::Error(std::string("demo back end cannot start: ") + error.what());
        return nullptr;
    }
}

void StretchcoachDemoLogTo(void (*write)(int level, const char* line)) {
    if (!write) return;
    platform::Log::SetSink([write](platform::LogLevel level, const std::string& line) {
        write(static_cast<int>(level), line.c_str());
    });
}

void StretchcoachDemoStop(loopback::Server* server) {
    if (!server) return;
    server->Stop();
    delete server;
}
