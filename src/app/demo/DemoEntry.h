#pragma once

namespace loopback {
class Server;
}

// The demo back end's entry points, by these names in the module the executable loads.
extern "C" {
loopback::Server* StretchcoachDemoStart(int listeningSocket, const char* demoFolder, const char* mediaFolder,
                                        const char* stateFolder);
void StretchcoachDemoStop(loopback::Server* server);
// The module's log lines go to write (level as platform::LogLevel), the executable's own log,
// instead of the module's copy of it; the loader calls it before Start.
void StretchcoachDemoLogTo(void (*write)(int level, const char* line));
}
