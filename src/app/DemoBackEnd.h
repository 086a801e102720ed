#pragma once
#include <memory>
#include <string>

namespace loopback {
class Server;
}

// The demo mode's back end, kept apart from the app's code. The tests link it into their own
// process (library app_demo), so they can reach its server; the executable runs it as a process of
// its own (stretchcoach-demo, beside it), as a real back end would be: its HTTP libraries (TLS and
// compression among them), threads and memory stay out of the app, and it starts while the app
// loads its own libraries.
class DemoBackEnd {
public:
    struct Folders {
        std::string Demo;  // the demo answers
        std::string Media; // served under /media/ unless empty
        std::string State; // where what its users do is kept; empty: the fixed answers alone
    };

    // Serves on listeningSocket, which already listens; it is the back end's from here on (closed
    // when the back end cannot start, so that requests are refused instead of waiting for ever).
    // What fails is logged and told on stderr.
    static std::unique_ptr<DemoBackEnd> Start(int listeningSocket, const Folders& folders);

    // Stops the back end; what its users did is kept.
    virtual ~DemoBackEnd() = default;

    // The server, when it runs in this process and has started (this waits for its start); null
    // otherwise.
    virtual loopback::Server* Server() = 0;
};
