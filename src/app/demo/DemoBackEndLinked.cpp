/*
 * Runs the demo server in the calling process: a worker starts it, and the first Server() call, or
 * the destructor, waits for the result.
 */
#include "app/DemoBackEnd.h"
#include "app/demo/DemoEntry.h"
#include "loopback/Server.h"
#include "app/App.h"
#include "platform/base/ThreadReserve.h"

#include <unistd.h>

#include <future>
#include <iostream>

namespace {
// In the tests' process: started on a worker, as the app's frames go on meanwhile.
class LinkedDemoBackEnd final : public DemoBackEnd {
public:
    // The worker gets its own copy of folders, as the caller's may be gone before it runs.
    LinkedDemoBackEnd(int listeningSocket, const Folders& folders)
        : _starting(platform::ThreadReserve::Async([listeningSocket, folders] {
              auto server = StartDemoServer(listeningSocket, folders.Demo.c_str(), folders.Media.c_str(),
                                            folders.State.c_str());
              if (!server) {
                  ::close(listeningSocket);
                  std::cerr << "the demo back end cannot start: see " << App::LogFile().string() << "\n";
              }
              return server;
          })) {}
    ~LinkedDemoBackEnd() override {
        // Asking Server() first waits out a start still under way, so that server is stopped too.
        if (loopback::Server* server = Server()) server->Stop();
    }

    loopback::Server* Server() override {
        // get() leaves the future invalid, so later calls skip it and return the stored pointer,
        // null after a failed start.
        if (_starting.valid()) _server = _starting.get();
        return _server.get();
    }

private:
    std::future<std::unique_ptr<loopback::Server>> _starting;
    std::unique_ptr<loopback::Server> _server;
};
} // namespace

std::unique_ptr<DemoBackEnd> DemoBackEnd::Start(int listeningSocket, const Folders& folders) {
    return std::make_unique<LinkedDemoBackEnd>(listeningSocket, folders);
}
