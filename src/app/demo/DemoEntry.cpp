/*
 * Picks the demo server by whether stateFolder is empty, and turns an exception from its start
 * into a logged null.
 */
#include "app/demo/DemoEntry.h"

#include "loopback/DemoBackend.h"
#include "loopback/DemoServer.h"
#include "loopback/Server.h"
#include "platform/base/Log.h"

#include <exception>
#include <string>

std::unique_ptr<loopback::Server> StartDemoServer(int listeningSocket, const char* demoFolder, const char* mediaFolder,
                                                  const char* stateFolder) {
    // An exception let out here would reach LinkedDemoBackEnd's future and be rethrown by get(),
    // even inside its destructor.
    try {
        if (*stateFolder) return loopback::DemoBackend::Start(demoFolder, stateFolder, 0, listeningSocket, mediaFolder);
        return loopback::DemoServer::Start(demoFolder, listeningSocket, mediaFolder);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("demo back end cannot start: ") + error.what());
        return nullptr;
    }
}
