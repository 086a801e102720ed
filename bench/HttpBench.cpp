/*
 * Times the same small GET against a loopback server in two ways, through the promise client with
 * its frame pumps and through plain libcurl, so the difference shows what the client layer adds.
 */
#include "loopback/Server.h"
#include "platform/runtime/FramePump.h"
#include "platform/net/HttpClient.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <string>

namespace {

const char* const PingBody = R"({"message":"pong"})";

// One GET through the promise client, pumped as the frame loop would until it resolves.
void BM_HttpClientLoopbackRoundTrip(benchmark::State& state) {
    loopback::Server server;
    server.Route("GET", "/api/ping", loopback::Answer::Json(PingBody));
    const std::string url = server.BaseUrl() + "api/ping";
    for (auto _ : state) {
        bool done = false;
        platform::HttpClient::Get(url, {{"Accept", "application/json"}})
            .Then([&](const platform::HttpResponse& r) {
                done = true;
                benchmark::DoNotOptimize(r.Body.size());
            });
        // The callback sets this iteration's local flag by reference, so the loop must not be left
        // before it has run.
        while (!done) {
            platform::FramePumps::WaitAny(10);
            platform::FramePumps::PumpAll();
        }
    }
}
BENCHMARK(BM_HttpClientLoopbackRoundTrip)->Unit(benchmark::kMicrosecond);

// libcurl may deliver one body in several calls, hence the append; returning a count other than
// the one passed in would abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// The same GET as a bare, blocking libcurl easy request on a reused handle.
void BM_BareCurlEasyRoundTrip(benchmark::State& state) {
    loopback::Server server;
    server.Route("GET", "/api/ping", loopback::Answer::Json(PingBody));
    const std::string url = server.BaseUrl() + "api/ping";
    CURL* easy = curl_easy_init();
    // libcurl keeps only the pointer to this list, so it is freed after the last request.
    curl_slist* headers = curl_slist_append(nullptr, "Accept: application/json");
    std::string body;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        // Collect only appends, so without this the body would grow by one answer per iteration.
        body.clear();
        curl_easy_perform(easy);
        benchmark::DoNotOptimize(body.size());
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
}
BENCHMARK(BM_BareCurlEasyRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace
