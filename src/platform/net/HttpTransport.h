#pragma once
#include "platform/runtime/FramePump.h"
#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpResponse.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// Bounds on every transfer, set once at start-up from the settings.
struct HttpLimits {
    // Body bound of an answer of the back end's API, and of a media download.
    std::size_t ApiAnswerBytes = 8u << 20;
    std::size_t MediaAnswerBytes = 256u << 20;
    // A transfer slower than StallBytesPerSecond for StallSeconds on end (no answer byte at all
    // included) ends as a connection failure. 0 seconds: no such check.
    long StallSeconds = 60;
    long StallBytesPerSecond = 100;
    // Connections open at once to one host; further transfers to it wait for one of them, as a
    // phone's client does, instead of opening a burst of new ones. 0: no bound.
    long MaxHostConnections = 6;
};

// One transfer for the transport: what to send and whom to tell.
struct HttpTransfer {
    std::string Method = "GET"; // GET, HEAD, POST or any other verb
    std::string Url;
    HttpHeaders Headers;        // sent exactly as given; nothing is merged in here
    std::string Body;           // sent for every method but GET and HEAD
    std::string UserAgent;      // no User-Agent header when empty
    // Largest answer body taken in; a longer one ends the transfer as a connection failure without
    // the rest being read. 0: no bound.
    std::size_t MaxBodyBytes = 0;
    // Share of the answer body received so far (0..1), when the server announced its length.
    std::function<void(float)> Progress;
    // Runs once on the main thread, from Pump. Status 0 and an empty body after a connection
    // failure; errorText then says what broke.
    std::function<void(const HttpResponse& response, const std::string& errorText)> Done;
};

// The process's libcurl multi handle. Every HTTP request of the app runs here, without threads:
// the frame loop calls Pump once per frame on the main thread, which moves the transfers on and
// delivers finished ones. No retries, no time-out but the stall bound, TLS verification on, no
// 100-continue.
// libcurl's own resend on a fresh connection, after a reused one closed before any answer
// byte, is kept for idempotent methods and refused for the others (status 0).
class HttpTransport : public IFramePump {
public:
    static HttpTransport& Instance();
    // Process-wide; a change applies to the transfers started after it.
    static HttpLimits& Limits();
    ~HttpTransport() override;
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    // Never waits: a transfer started while libcurl still loads waits, in the order started,
    // until a Pump after the load starts it.
    void Start(HttpTransfer transfer);
    // Drops every running transfer without answering it (test reset, shutdown).
    void AbortAll();
    int RunningCount() const;

    void Pump() override;
    void Wait(int maxMilliseconds) override;
    bool HasPendingWork() const override;

private:
    HttpTransport();
    void StartNow(HttpTransfer transfer);
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace platform
