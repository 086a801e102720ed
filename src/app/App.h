#pragma once
#include "app/AppOptions.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace loopback {
class Server;
}
class DemoBackEnd;

// The app's start: the demo back end when asked, the addresses, the process-wide container,
// the scenes, then the loading scene, which leads to the main scene and its first screen.
class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Throws when the container cannot be built (missing settings) or the demo back end has no
    // socket to listen on; a demo back end that cannot start is logged, and its requests fail.
    void Start();

    // Starts libcurl's load on a worker, once per process, first parking the threads Start takes
    // from the reserve meanwhile: the controller's read, and with the demo back end its start.
    // Start calls it; the executable calls it sooner, from its first statics.
    static void StartLoadingLibraries(bool demo);

    // The developer log goes to this file of the data folder, started afresh at each run, and to
    // stderr too when verbose. Without the file it goes to stderr, and the person is told why.
    // On a terminal drawn in place nothing goes to stderr: the errors (with verbose, the warnings
    // too) go to ShowLogLines' receiver instead.
    static void StartLog(bool verbose, bool onTerminal = false);
    // Where the log lines a person must see go while set (from any thread); unset, nowhere.
    static void ShowLogLines(std::function<void(const std::string& line)> shown);
    static std::filesystem::path LogFile();

    // The back end's base address in use.
    const std::string& ApiUrl() const { return _apiUrl; }
    const std::string& MediaBaseAddress() const { return _mediaBaseAddress; }
    // The demo back end's server, once it has started, when it runs in this process (the tests'):
    // null without the demo, when it could not start, or when it runs as a process of its own.
    loopback::Server* DemoServer() const;

private:
    AppOptions _options;
    std::unique_ptr<DemoBackEnd> _demo;
    std::string _apiUrl;
    std::string _mediaBaseAddress;
};
