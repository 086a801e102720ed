#pragma once
#include <memory>

namespace loopback {
class Server;
}

// The demo back end's server on listeningSocket, from the answers of demoFolder, the files of
// mediaFolder under /media/ unless it is empty, and what its users do kept in stateFolder (empty:
// the fixed answers alone). Null, with the reason logged, when it cannot start.
std::unique_ptr<loopback::Server> StartDemoServer(int listeningSocket, const char* demoFolder, const char* mediaFolder,
                                                  const char* stateFolder);
