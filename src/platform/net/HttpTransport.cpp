#include "platform/net/HttpTransport.h"

#include "platform/base/Log.h"
#include "platform/base/Url.h"

#include <curl/curl.h>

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

struct Running {
    HttpTransfer transfer;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse response;
    float progress = 0.0f;
    int attempts = 0;
    bool answerSeen = false; // some byte of an answer arrived on this transfer
    bool resendRefused = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Running() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        static_cast<Running*>(self)->answerSeen = true;
        static_cast<Running*>(self)->response.Body.append(data, size * count);
        return size * count;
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

} // namespace

struct HttpTransport::Impl {
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Running>> running;
};

HttpTransport& HttpTransport::Instance() {
    static HttpTransport transport;
    return transport;
}

HttpTransport::HttpTransport() : _impl(std::make_unique<Impl>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _impl->multi = curl_multi_init();
    FramePumps::Add(this);
}

HttpTransport::~HttpTransport() {
    FramePumps::Remove(this);
    AbortAll();
    curl_multi_cleanup(_impl->multi);
}

void HttpTransport::Start(HttpTransfer transfer) {
    auto running = std::make_unique<Running>();
    running->transfer = std::move(transfer);
    const auto& t = running->transfer;
    CURL* easy = curl_easy_init();
    running->easy = easy;

    curl_easy_setopt(easy, CURLOPT_URL, t.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, running->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Running::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, running.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Running::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, running.get());
    if (t.Progress) {
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Running::OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, running.get());
    }
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &Running::OnBeforeSend);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, running.get());
    if (!IsIdempotent(t.Method)) curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, NonIdempotentReuseSeconds);
    if (!t.UserAgent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, t.UserAgent.c_str());

    if (t.Method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (t.Method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.Body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, t.Body.c_str());
        if (t.Method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, t.Method.c_str());
    }

    for (const auto& [name, value] : t.Headers)
        running->headerList = curl_slist_append(running->headerList, HeaderLine(name, value).c_str());
    if (!t.Headers.count("Expect")) running->headerList = curl_slist_append(running->headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, running->headerList);

    curl_multi_add_handle(_impl->multi, easy);
    _impl->running.emplace(easy, std::move(running));
}

void HttpTransport::AbortAll() {
    for (auto& [easy, running] : _impl->running) curl_multi_remove_handle(_impl->multi, easy);
    _impl->running.clear();
}

int HttpTransport::RunningCount() const { return static_cast<int>(_impl->running.size()); }

bool HttpTransport::HasPendingWork() const { return !_impl->running.empty(); }

void HttpTransport::Wait(int maxMilliseconds) {
    if (_impl->running.empty()) return;
    curl_multi_poll(_impl->multi, nullptr, 0, maxMilliseconds, nullptr);
}

void HttpTransport::Pump() {
    if (_impl->running.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(_impl->multi, &stillRunning);

    std::vector<std::pair<std::unique_ptr<Running>, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_impl->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = _impl->running.find(message->easy_handle);
        if (found == _impl->running.end()) continue;
        curl_multi_remove_handle(_impl->multi, found->first);
        finished.emplace_back(std::move(found->second), message->data.result);
        _impl->running.erase(found);
    }

    // Answers go out after the multi handle is done with this round, so a handler may start
    // new requests.
    for (auto& [running, result] : finished) {
        std::string errorText;
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(running->easy, CURLINFO_RESPONSE_CODE, &status);
            running->response.Status = static_cast<int>(status);
        }
        if (result != CURLE_OK || running->response.Status == 0) {
            errorText = running->resendRefused ? "connection closed before any answer"
                        : running->errorBuffer[0]  ? running->errorBuffer
                                                   : curl_easy_strerror(result);
            running->response = HttpResponse{};
            Log::Warning(running->transfer.Method + " " + Url::WithoutQuery(running->transfer.Url) +
                         " failed: " + errorText);
        }
        if (running->transfer.Done) {
            auto done = std::move(running->transfer.Done);
            try {
                done(running->response, errorText);
            } catch (...) {
                Log::Error(running->transfer.Method + " " + Url::WithoutQuery(running->transfer.Url) +
                           ": answer delivery ended by an exception");
            }
        }
    }
}

} // namespace platform
