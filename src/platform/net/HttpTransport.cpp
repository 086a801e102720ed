#include "platform/net/HttpTransport.h"

#include "platform/base/HeapWarmup.h"
#include "platform/base/Log.h"
#include "platform/base/Url.h"
#include "platform/net/CurlLibrary.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace platform {
namespace {

std::string HeaderLine(const std::string& name, const std::string& value) {
    // "Name:" alone would tell libcurl to drop the header; "Name;" sends it empty.
    return value.empty() ? name + ";" : name + ": " + value;
}

// Methods a client may send again without changing what the server ends up with.
bool IsIdempotent(const std::string& method) {
    return method == "GET" || method == "HEAD" || method == "PUT" || method == "DELETE" || method == "OPTIONS";
}

// A non-idempotent request reuses only a connection idle for less than this, so a server's own
// keep-alive time-out (5 s on common servers) rarely closes it under the request.
constexpr long NonIdempotentReuseSeconds = 2;
// A little more than the main thread's heap holds once the main scene is up (about 3 MB); warming
// more gained nothing and kept the pages resident.
constexpr std::size_t WarmupBytes = 4u << 20;

struct Running {
    const CurlLibrary* curl = nullptr;
    HttpTransfer transfer;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse response;
    float progress = 0.0f;
    int attempts = 0;
    bool answerSeen = false; // some byte of an answer arrived on this transfer
    bool resendRefused = false;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Running() {
        if (easy) curl->easy_cleanup(easy);
        if (headerList) curl->slist_free_all(headerList);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* running = static_cast<Running*>(self);
        running->answerSeen = true;
        const size_t bytes = size * count;
        const size_t bound = running->transfer.MaxBodyBytes;
        if (bound > 0 && bytes > bound - std::min(bound, running->response.Body.size())) {
            // Anything but the count handed in ends the transfer; the rest is never read.
            running->tooLarge = true;
            return 0;
        }
        running->response.Body.append(data, bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        static_cast<Running*>(self)->answerSeen = true;
        auto& headers = static_cast<Running*>(self)->response.Headers;
        std::string line(data, size * count);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (line.rfind("HTTP/", 0) == 0) {
            headers.clear(); // a new answer starts (after a redirect or an interim answer)
        } else if (auto colon = line.find(':'); colon != std::string::npos) {
            auto value = line.substr(colon + 1);
            auto first = value.find_first_not_of(" \t");
            headers[line.substr(0, colon)] = first == std::string::npos ? "" : value.substr(first);
        }
        return size * count;
    }

    // Runs before each send of the request. libcurl sends it again by itself on a fresh
    // connection when a reused one closed before any answer byte; the server may already have
    // acted on it, so a non-idempotent request fails instead (a redirect, which follows an
    // answer, goes on).
    static int OnBeforeSend(void* self, char*, char*, int, int) {
        auto* running = static_cast<Running*>(self);
        const bool resend = running->attempts++ > 0 && !running->answerSeen;
        if (!resend || IsIdempotent(running->transfer.Method)) return CURL_PREREQFUNC_OK;
        running->resendRefused = true;
        return CURL_PREREQFUNC_ABORT;
    }

    static int OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
        auto* running = static_cast<Running*>(self);
        if (downloadTotal <= 0 || !running->transfer.Progress) return 0;
        float share = static_cast<float>(static_cast<double>(downloaded) / static_cast<double>(downloadTotal));
        if (share > 1.0f) share = 1.0f;
        if (share > running->progress) {
            running->progress = share;
            running->transfer.Progress(share);
        }
        return 0;
    }
};

void Deliver(HttpTransfer& transfer, const HttpResponse& response, const std::string& errorText) {
    if (!transfer.Done) return;
    auto done = std::move(transfer.Done);
    try {
        done(response, errorText);
    } catch (...) {
        Log::Error(transfer.Method + " " + Url::WithoutQuery(transfer.Url) + ": answer delivery ended by an exception");
    }
}

} // namespace

struct HttpTransport::Impl {
    const CurlLibrary* curl = nullptr;
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Running>> running;
    // Transfers started before libcurl's load ended, in their order; Pump starts them once it has,
    // so a frame never waits for the load.
    std::vector<HttpTransfer> waiting;
    // Transfers started while libcurl could not be loaded; the next Pump fails them.
    std::vector<HttpTransfer> unloadable;
    bool warmed = false;
    long hostConnections = -1; // the per-host bound set on the multi handle; -1 before the first

    // Whether the library is there; false (for now) while it loads, so building the transport
    // and starting a transfer never wait for it.
    bool Loaded() const { return curl || CurlLibrary::LoadEnded(); }

    bool Ready() {
        if (curl) return true;
        curl = CurlLibrary::Get();
        if (curl) multi = curl->multi_init();
        return curl != nullptr;
    }
};

HttpTransport& HttpTransport::Instance() {
    static HttpTransport transport;
    return transport;
}

HttpLimits& HttpTransport::Limits() {
    static HttpLimits limits;
    return limits;
}

HttpTransport::HttpTransport() : _impl(std::make_unique<Impl>()) { FramePumps::Add(this); }

HttpTransport::~HttpTransport() {
    FramePumps::Remove(this);
    AbortAll();
    if (_impl->multi) _impl->curl->multi_cleanup(_impl->multi);
}

void HttpTransport::Start(HttpTransfer transfer) {
    if (!_impl->waiting.empty() || !_impl->Loaded()) {
        _impl->waiting.push_back(std::move(transfer));
        return;
    }
    StartNow(std::move(transfer));
}

void HttpTransport::StartNow(HttpTransfer transfer) {
    if (!_impl->Ready()) {
        _impl->unloadable.push_back(std::move(transfer));
        return;
    }
    const CurlLibrary& curl = *_impl->curl;
    if (const long bound = std::max(0L, Limits().MaxHostConnections); bound != _impl->hostConnections) {
        curl.multi_setopt(_impl->multi, CURLMOPT_MAX_HOST_CONNECTIONS, bound);
        _impl->hostConnections = bound;
    }
    auto running = std::make_unique<Running>();
    running->curl = &curl;
    running->transfer = std::move(transfer);
    const auto& t = running->transfer;
    CURL* easy = curl.easy_init();
    running->easy = easy;

    curl.easy_setopt(easy, CURLOPT_URL, t.Url.c_str());
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, running->errorBuffer);
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Running::OnBody);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, running.get());
    curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Running::OnHeader);
    curl.easy_setopt(easy, CURLOPT_HEADERDATA, running.get());
    if (t.Progress) {
        curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Running::OnProgress);
        curl.easy_setopt(easy, CURLOPT_XFERINFODATA, running.get());
    }
    curl.easy_setopt(easy, CURLOPT_PREREQFUNCTION, &Running::OnBeforeSend);
    curl.easy_setopt(easy, CURLOPT_PREREQDATA, running.get());
    if (!IsIdempotent(t.Method)) curl.easy_setopt(easy, CURLOPT_MAXAGE_CONN, NonIdempotentReuseSeconds);
    if (!t.UserAgent.empty()) curl.easy_setopt(easy, CURLOPT_USERAGENT, t.UserAgent.c_str());
    if (const HttpLimits& limits = Limits(); limits.StallSeconds > 0) {
        curl.easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.StallSeconds);
        curl.easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, limits.StallBytesPerSecond));
    }

    if (t.Method == "GET") {
        curl.easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (t.Method == "HEAD") {
        curl.easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        curl.easy_setopt(easy, CURLOPT_POST, 1L);
        curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.Body.size()));
        curl.easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, t.Body.c_str());
        if (t.Method != "POST") curl.easy_setopt(easy, CURLOPT_CUSTOMREQUEST, t.Method.c_str());
    }

    for (const auto& [name, value] : t.Headers)
        running->headerList = curl.slist_append(running->headerList, HeaderLine(name, value).c_str());
    if (!t.Headers.count("Expect")) running->headerList = curl.slist_append(running->headerList, "Expect:");
    curl.easy_setopt(easy, CURLOPT_HTTPHEADER, running->headerList);

    curl.multi_add_handle(_impl->multi, easy);
    _impl->running.emplace(easy, std::move(running));
}

void HttpTransport::AbortAll() {
    for (auto& [easy, running] : _impl->running) _impl->curl->multi_remove_handle(_impl->multi, easy);
    _impl->running.clear();
    _impl->waiting.clear();
    _impl->unloadable.clear();
}

int HttpTransport::RunningCount() const {
    return static_cast<int>(_impl->running.size() + _impl->waiting.size() + _impl->unloadable.size());
}

bool HttpTransport::HasPendingWork() const {
    return !_impl->running.empty() || !_impl->waiting.empty() || !_impl->unloadable.empty();
}

void HttpTransport::Wait(int maxMilliseconds) {
    if (!_impl->waiting.empty() && !_impl->Loaded()) {
        // A waiting transfer is on its way as much as a running one. The first wait of a start
        // maps the heap pages the first scenes' objects take while the load goes on, instead of
        // this thread faulting them in one by one later.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMilliseconds);
        if (!_impl->warmed) {
            _impl->warmed = true;
            HeapWarmup::Run(WarmupBytes, [&] { return !CurlLibrary::LoadEnded() && std::chrono::steady_clock::now() < deadline; });
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        CurlLibrary::WaitForLoad(static_cast<int>(std::max<long long>(0, left.count())));
        return;
    }
    if (_impl->running.empty()) return;
    _impl->curl->multi_poll(_impl->multi, nullptr, 0, maxMilliseconds, nullptr);
}

void HttpTransport::Pump() {
    if (!_impl->waiting.empty() && _impl->Loaded()) {
        auto waiting = std::move(_impl->waiting);
        _impl->waiting.clear();
        for (HttpTransfer& transfer : waiting) StartNow(std::move(transfer));
    }
    if (!_impl->unloadable.empty()) {
        // As a connection failure: status 0, the reason logged and handed to the caller.
        auto failed = std::move(_impl->unloadable);
        _impl->unloadable.clear();
        const std::string errorText = CurlLibrary::LoadError();
        for (HttpTransfer& transfer : failed) {
            Log::Warning(transfer.Method + " " + Url::WithoutQuery(transfer.Url) + " failed: " + errorText);
            Deliver(transfer, HttpResponse{}, errorText);
        }
    }
    if (_impl->running.empty()) return;
    const CurlLibrary& curl = *_impl->curl;
    int stillRunning = 0;
    curl.multi_perform(_impl->multi, &stillRunning);

    std::vector<std::pair<std::unique_ptr<Running>, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* message = curl.multi_info_read(_impl->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = _impl->running.find(message->easy_handle);
        if (found == _impl->running.end()) continue;
        curl.multi_remove_handle(_impl->multi, found->first);
        finished.emplace_back(std::move(found->second), message->data.result);
        _impl->running.erase(found);
    }

    // Answers go out after the multi handle is done with this round, so a handler may start
    // new requests.
    for (auto& [running, result] : finished) {
        std::string errorText;
        if (result == CURLE_OK) {
            long status = 0;
            curl.easy_getinfo(running->easy, CURLINFO_RESPONSE_CODE, &status);
            running->response.Status = static_cast<int>(status);
        }
        if (result != CURLE_OK || running->response.Status == 0) {
            errorText = running->resendRefused ? "connection closed before any answer"
                        : running->tooLarge ? "answer longer than " + std::to_string(running->transfer.MaxBodyBytes) +
                                                  " bytes"
                        : result == CURLE_OPERATION_TIMEDOUT ? "answer stalled: " + std::string(running->errorBuffer)
                        : running->errorBuffer[0] ? running->errorBuffer
                                                  : curl.easy_strerror(result);
            running->response = HttpResponse{};
            Log::Warning(running->transfer.Method + " " + Url::WithoutQuery(running->transfer.Url) +
                         " failed: " + errorText);
        }
        Deliver(running->transfer, running->response, errorText);
    }
}

} // namespace platform
