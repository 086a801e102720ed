#pragma once
#include <string>

namespace loopback {
class Server;
}

// The demo mode's back end, kept apart from the app's code: the tests link it (library app_demo),
// while the executable loads it as a module (stretchcoach-demo.so), only in demo mode and on a
// worker, with the HTTP server's libraries (TLS and compression among them) that the rest of the
// app never needs.
struct DemoBackEnd {
    // Serves the demo answers of demoFolder, and the files of mediaFolder under /media/ unless it is
    // empty, on listeningSocket, which already listens; keeps what its users do in stateFolder,
    // or with an empty one answers every request from the fixed answers alone. Null when the
    // server could not start.
    loopback::Server* (*Start)(int listeningSocket, const char* demoFolder, const char* mediaFolder,
                               const char* stateFolder) = nullptr;
    // Stops the server and deletes it.
    void (*Stop)(loopback::Server* server) = nullptr;
    // Why Start is missing, when it is.
    std::string Error;

    // The process's back end, linked or loaded on first use (from any thread); it stays loaded.
    static const DemoBackEnd& Get();
};
