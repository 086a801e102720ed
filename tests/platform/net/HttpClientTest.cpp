/*
 * Sends real HTTP requests to a loopback server and checks both what the caller receives and what
 * the server recorded. A request returns at once and its Then handler runs later, while the test
 * pumps frames, so each test pumps until idle before it looks at results. Routes and limits are
 * set before the requests that depend on them. A failed transfer is expected as status 0 with an
 * empty body, and the log is captured where its content matters.
 */
#include "platform/runtime/FramePump.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpTransport.h"
#include "platform/base/Log.h"
#include "platform/net/PlainRequest.h"
#include "support/LoopbackFixture.h"
#include "support/PumpUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

using loopback::Answer;
using platform::HttpClient;
using platform::HttpResponse;
using platform::LogCapture;
using testsupport::PumpUntil;
using testsupport::PumpUntilIdle;

namespace {

class HttpClientTest : public testsupport::LoopbackFixture {
protected:
    // A URL on which nothing listens: a server's port after it stopped.
    static std::string RefusedUrl() {
        // Starting a server first yields a real port; once it has stopped, connecting to that port
        // is expected to fail.
        loopback::Server gone;
        auto url = gone.BaseUrl() + "api/x";
        gone.Stop();
        return url;
    }

    // Runs one GET to completion and returns its answer.
    HttpResponse GetOnce(const std::string& url, const platform::HttpHeaders& headers = {}) {
        HttpResponse answer;
        // Counted because a handler that ran twice would leave the same answer as one that ran
        // once.
        int calls = 0;
        HttpClient::Get(url, headers).Then([&](const HttpResponse& r) {
            answer = r;
            ++calls;
        });
        // The handler writes to locals of this method, so the request must finish before the
        // return. EXPECT is used because the fatal ASSERT macros need a function that returns
        // void.
        EXPECT_TRUE(PumpUntilIdle());
        EXPECT_EQ(calls, 1);
        return answer;
    }
};

TEST_F(HttpClientTest, EveryAnswerArrivesOnceOnTheMainThreadDuringThePump) {
    Server().Route("GET", "/api/a", Answer::Json(R"({"n":1})"));
    Server().Route("POST", "/api/b", Answer::Json(R"({"n":2})"));
    const auto mainThread = std::this_thread::get_id();
    // True just while PumpAll runs, so a handler called from WaitAny or straight from Get would be
    // noticed.
    bool inPump = false;
    int calls[4] = {};
    bool allInPumpOnMain = true;
    auto handler = [&](int i) {
        // The index is copied because it is a parameter that is gone once the factory returns; the
        // rest refers to the test's own locals.
        return [&, i](const HttpResponse&) {
            ++calls[i];
            // Stays false after the first bad call, so one wrong call among several is not hidden
            // by later good ones.
            allInPumpOnMain = allInPumpOnMain && inPump && std::this_thread::get_id() == mainThread;
        };
    };
    HttpClient::Get(UrlOf("api/a")).Then(handler(0));
    HttpClient::Get(UrlOf("api/a")).Then(handler(1)); // the same request twice: both are sent
    HttpClient::Post(UrlOf("api/b"), "{}").Then(handler(2));
    // Has no route on the server, yet must resolve once like the others.
    HttpClient::Get(UrlOf("api/missing")).Then(handler(3));
    EXPECT_EQ(calls[0] + calls[1] + calls[2] + calls[3], 0) << "nothing resolves before the frame loop runs";

    // The round limit turns a request that never resolves into failed counts below instead of an
    // endless loop.
    for (int round = 0; round < 400 && platform::FramePumps::AnyPending(); ++round) {
        platform::FramePumps::WaitAny(10);
        inPump = true;
        platform::FramePumps::PumpAll();
        inPump = false;
    }
    // Extra pumps after the work is done give a wrongly repeated handler call the chance to show
    // up in the counts.
    for (int i = 0; i < 5; ++i) platform::FramePumps::PumpAll();

    for (int i = 0; i < 4; ++i) EXPECT_EQ(calls[i], 1) << "request " << i;
    EXPECT_TRUE(allInPumpOnMain);
    EXPECT_EQ(Server().RequestsTo("GET", "/api/a").size(), 2u);
}

struct RawAnswerCase {
    const char* name;
    Answer answer;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const RawAnswerCase& c, std::ostream* out) { *out << c.name; }

class HttpClientRawAnswer : public HttpClientTest, public ::testing::WithParamInterface<RawAnswerCase> {};

TEST_P(HttpClientRawAnswer, ArrivesWithItsOwnStatusAndBody) {
    const auto& answer = GetParam().answer;
    Server().Route("GET", "/api/x", answer);
    auto response = GetOnce(UrlOf("api/x"));
    EXPECT_EQ(response.Status, answer.Status);
    EXPECT_EQ(response.Body, answer.Body);
}

// The last argument turns each case name into the test's suffix, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, HttpClientRawAnswer,
                         ::testing::Values(RawAnswerCase{"Unauthorized", Answer::Unauthorized()},
                                           RawAnswerCase{"ServerErrorPage", Answer::ServerErrorPage()},
                                           RawAnswerCase{"MalformedJson", Answer::MalformedJson()},
                                           RawAnswerCase{"Empty", Answer::EmptyAnswer()},
                                           RawAnswerCase{"NotFound", Answer::Json(R"({"error":"x"})", 404)},
                                           RawAnswerCase{"Slow", Answer::Slow(Answer::Json("{}"), 150)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, ConnectionFailuresResolveWithStatusZeroAndNoBody) {
    Server().Route("GET", "/api/before", Answer::CloseBeforeStatus());
    // The connection closes with part of the body sent. That part must not reach the handler,
    // which is why the loop below expects an empty body for this URL too.
    Server().Route("GET", "/api/mid", Answer::CloseMidBody(std::string(100000, 'x')));
    Server().Route("POST", "/api/before", Answer::CloseBeforeStatus());
    const std::string urls[] = {RefusedUrl(), UrlOf("api/before"), UrlOf("api/mid")};
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        auto response = GetOnce(url);
        EXPECT_EQ(response.Status, 0);
        EXPECT_EQ(response.Body, "");
    }
    int calls = 0;
    HttpClient::Post(UrlOf("api/before"), R"({"a":1})").Then([&](const HttpResponse& r) {
        EXPECT_EQ(r.Status, 0);
        ++calls;
    });
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(calls, 1);
}

// libcurl sends a request again on a fresh connection when a reused one closes before any
// answer byte; a POST the server already read must not reach it twice.
TEST_F(HttpClientTest, PostOnAReusedConnectionClosedWithoutAnswerIsSentOnce) {
    Server().Route("GET", "/api/warm", Answer::Json("{}"));
    Server().Route("POST", "/api/once", Answer::CloseBeforeStatus());
    // Status 307 tells the client to repeat the request with the same method and body at the new
    // location.
    Answer moved = Answer::Text("", "text/plain", 307);
    moved.Headers = {{"Location", "/api/landing"}};
    Server().Route("POST", "/api/moved", moved);
    Server().Route("POST", "/api/landing", Answer::Json(R"({"landed":true})"));
    // The empty body is tried as well, since a POST without content must not be repeated either.
    for (const std::string body : {R"({"a":1})", ""}) {
        SCOPED_TRACE("body \"" + body + "\"");
        // Clears the earlier round's record, so the count of one below belongs to this body alone.
        Server().ClearRequests();
        ASSERT_EQ(GetOnce(UrlOf("api/warm")).Status, 200); // leaves a connection to reuse
        // Starts with values no failed request would give, so a handler that never ran cannot pass
        // for status 0 and an empty body.
        HttpResponse answer{-1, "x", {}};
        HttpClient::Post(UrlOf("api/once"), body).Then([&](const HttpResponse& r) { answer = r; });
        ASSERT_TRUE(PumpUntilIdle());
        EXPECT_EQ(answer.Status, 0);
        EXPECT_EQ(answer.Body, "");
        EXPECT_EQ(Server().RequestsTo("POST", "/api/once").size(), 1u);
    }
    // A redirect that keeps the method is still followed: an answer came before the resend.
    ASSERT_EQ(GetOnce(UrlOf("api/warm")).Status, 200);
    HttpResponse landed;
    HttpClient::Post(UrlOf("api/moved"), R"({"b":2})").Then([&](const HttpResponse& r) { landed = r; });
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(landed.Status, 200);
    ASSERT_EQ(Server().RequestsTo("POST", "/api/landing").size(), 1u);
    EXPECT_EQ(Server().RequestsTo("POST", "/api/landing")[0].Body, R"({"b":2})");
}

TEST_F(HttpClientTest, OwnHeadersWinOverDefaultsAndEachIsSentOnce) {
    Server().Route("POST", "/api/h", Answer::Json("{}"));
    HttpClient::DefaultHeaders()["Content-Type"] = "application/json";
    HttpClient::DefaultHeaders()["X-Default"] = "d";
    // The content type is written in lower case on purpose: header names ignore case, so it must
    // replace the default Content-Type. A merge that compared exact spelling would send both.
    HttpClient::Post(UrlOf("api/h"), "{}", {{"content-type", "text/plain"}, {"Accept", "application/json"}});
    ASSERT_TRUE(PumpUntilIdle());

    auto requests = Server().RequestsTo("POST", "/api/h");
    ASSERT_EQ(requests.size(), 1u);
    const auto& got = requests[0];
    EXPECT_EQ(got.HeaderCount("Content-Type"), 1u);
    EXPECT_EQ(got.Header("Content-Type"), "text/plain");
    EXPECT_EQ(got.Header("X-Default"), "d");
    EXPECT_EQ(got.Header("Accept"), "application/json");
}

TEST_F(HttpClientTest, LargeBodyIsSentWholeWithoutWaitingForContinue) {
    Server().Route("POST", "/api/big", Answer::Json("{}"));
    // At 2 MiB the body is large enough for libcurl to add an Expect: 100-continue header by
    // itself and then wait for the server's go-ahead; the check below makes sure the header is not
    // sent.
    std::string body(2 * 1024 * 1024, 'b');
    auto response = HttpResponse{};
    HttpClient::Post(UrlOf("api/big"), body).Then([&](const HttpResponse& r) { response = r; });
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(response.Status, 200);
    auto requests = Server().RequestsTo("POST", "/api/big");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].HasHeader("Expect"));
    EXPECT_EQ(requests[0].Body, body);
}

TEST_F(HttpClientTest, ThrowingHandlerEndsOnlyItsOwnHandling) {
    Server().Route("GET", "/api/t", Answer::Json(R"({"secret":"ANSWER-BODY"})"));
    LogCapture log;
    bool laterHandlerRan = false;
    bool laterRequestAnswered = false;
    // The first handler throws with the answer's body in its message. The second handler on the
    // same request and the separate request after it must still run, and the one logged error must
    // leave that message text out.
    HttpClient::Get(UrlOf("api/t"))
        .Then([](const HttpResponse& r) { throw std::runtime_error("cannot read " + r.Body); })
        .Then([&](const HttpResponse&) { laterHandlerRan = true; });
    HttpClient::Get(UrlOf("api/t")).Then([&](const HttpResponse&) { laterRequestAnswered = true; });
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_TRUE(laterHandlerRan);
    EXPECT_TRUE(laterRequestAnswered);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    EXPECT_FALSE(log.Contains("ANSWER-BODY"));
}

TEST_F(HttpClientTest, LogNeverHoldsTokenOrBodies) {
    // Marker words stand in the token, the request body, the answers and the exception text, so a
    // leak through any of these can be found in the log.
    Server().Route("POST", "/api/fail", Answer::Text("ANSWER-SECRET page", "text/html", 500));
    Server().Route("POST", "/api/cut", Answer::CloseMidBody("ANSWER-SECRET ANSWER-SECRET"));
    LogCapture log;
    const platform::HttpHeaders headers = {{"Authorization", "Bearer TOKEN-SECRET"}};
    // Three kinds of failure in turn: an error page with status 500, an answer cut off in its
    // body, and a refused connection.
    for (const auto& url : {UrlOf("api/fail"), UrlOf("api/cut"), RefusedUrl()})
        HttpClient::Post(url, R"({"password":"BODY-SECRET"})", headers)
            .Then([](const HttpResponse& r) { throw std::runtime_error(r.Body + " BODY-SECRET"); });
    platform::PlainRequest plain;
    plain.Url = RefusedUrl();
    plain.Headers = headers;
    plain.Body = "BODY-SECRET";
    plain.Send();
    ASSERT_TRUE(PumpUntilIdle());

    // Without this check an empty log would pass the search for secrets below.
    EXPECT_GE(log.Lines().size(), 3u) << "failures are logged";
    for (const char* secret : {"TOKEN-SECRET", "BODY-SECRET", "ANSWER-SECRET", "Authorization"})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(HttpClientTest, PlainRequestSendsExactlyWhatItDescribes) {
    Server().Route("PUT", "/api/users/update", Answer::Json(R"({"message":"ok"})", 201));
    // Default headers belong to HttpClient requests; a plain request must go out without them.
    HttpClient::DefaultHeaders()["X-Default"] = "must not appear";
    platform::PlainRequest request;
    request.Method = "PUT";
    request.Url = UrlOf("api/users/update");
    request.ContentType = "multipart/form-data; boundary=----------abc";
    request.UserAgent = "Someone";
    request.Headers = {{"Accept", "application/json"}, {"Authorization", "Bearer t"}};
    // The length is given because the constructor would otherwise stop at the zero byte: 5
    // characters, the zero byte and 8 more make 14, the Content-Length expected below.
    request.Body = std::string("bytes\0with nul", 14);
    HttpResponse response;
    int calls = 0;
    request.Send().Then([&](const HttpResponse& r) {
        response = r;
        ++calls;
    });
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(response.Status, 201);
    EXPECT_EQ(response.Body, R"({"message":"ok"})");

    auto got = Server().RequestsTo("PUT", "/api/users/update");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Header("Content-Type"), request.ContentType);
    EXPECT_EQ(got[0].Header("User-Agent"), "Someone");
    EXPECT_EQ(got[0].Header("Authorization"), "Bearer t");
    EXPECT_EQ(got[0].Header("Content-Length"), "14");
    EXPECT_FALSE(got[0].HasHeader("X-Default"));
    EXPECT_EQ(got[0].Body, request.Body);
}

struct BoundCase {
    const char* name;
    size_t bodyBytes;
    size_t trickleBytes; // 0: the body in one piece
    // 200 when the whole body must arrive, 0 when the request must fail.
    int expectedStatus;
    friend void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }
};

class HttpClientAnswerBound : public HttpClientTest, public testing::WithParamInterface<BoundCase> {};

// An answer longer than the bound ends as a failed request with nothing of it kept, whether the
// length was announced up front or the body keeps coming; the log says why.
TEST_P(HttpClientAnswerBound, AnswerAboveTheBoundFailsWithStatusZero) {
    const BoundCase& c = GetParam();
    // 64 * 1024 = 65536, the number the log message is searched for. Changing the bound means
    // changing that text too.
    constexpr size_t bound = 64 * 1024;
    platform::HttpTransport::Limits().ApiAnswerBytes = bound;
    const std::string body(c.bodyBytes, 'x');
    // Text sends the body in one piece, Trickle in pieces of the given size. With pieces of 16
    // KiB, four fill the bound exactly and the fifth goes over it.
    Server().Route("GET", "/api/big", c.trickleBytes ? Answer::Trickle(body, "text/plain", c.trickleBytes, 5)
                                                     : Answer::Text(body, "text/plain"));
    LogCapture log;
    auto response = GetOnce(UrlOf("api/big"));
    EXPECT_EQ(response.Status, c.expectedStatus);
    EXPECT_EQ(response.Body, c.expectedStatus == 0 ? "" : body);
    // Holds in both directions: the message must appear for a failed case and must be absent when
    // the answer fits.
    EXPECT_EQ(log.Contains("answer longer than 65536 bytes"), c.expectedStatus == 0);

    // Starts at -1 so that a handler that never ran is not taken for a failure with status 0.
    int plainStatus = -1;
    platform::PlainRequest request;
    request.Method = "GET";
    request.Url = UrlOf("api/big");
    request.Send().Then([&](const HttpResponse& r) { plainStatus = r.Status; });
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(plainStatus, c.expectedStatus) << "a plain request has the same bound";
}
// The bound itself is still allowed: 65536 bytes arrive with status 200, and 65537 fail.
INSTANTIATE_TEST_SUITE_P(Cases, HttpClientAnswerBound,
                         testing::Values(BoundCase{"AtTheBound", 64 * 1024, 0, 200},
                                         BoundCase{"OneByteOver", 64 * 1024 + 1, 0, 0},
                                         BoundCase{"FarOver", 8 * 1024 * 1024, 0, 0},
                                         BoundCase{"FarOverInPieces", 8 * 1024 * 1024, 16 * 1024, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StallCase {
    const char* name;
    Answer answer;
    int expectedStatus;
    friend void PrintTo(const StallCase& c, std::ostream* os) { *os << c.name; }
};

class HttpClientStall : public HttpClientTest, public testing::WithParamInterface<StallCase> {};

// A transfer slower than the floor for the stall time ends with status 0; each of the stalled
// answers would take the server 10 s or more.
TEST_P(HttpClientStall, OnlyAStalledAnswerEndsWithStatusZero) {
    auto& limits = platform::HttpTransport::Limits();
    // Together these end a transfer that stays below 100 bytes per second for 1 s. The short time
    // keeps the test quick.
    limits.StallSeconds = 1;
    limits.StallBytesPerSecond = 100;
    Server().Route("GET", "/api/slow", GetParam().answer);
    auto response = GetOnce(UrlOf("api/slow"));
    EXPECT_EQ(response.Status, GetParam().expectedStatus);
}
// One byte each 250 ms is 4 bytes per second, far below the floor, and 40 of them would take 10 s.
// The moving case sends 512 bytes each 100 ms, about 5000 per second, and its 8 pieces are through
// in under a second.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpClientStall,
    testing::Values(StallCase{"AByteAQuarterSecond", Answer::Trickle(std::string(40, 'x'), "text/plain", 1, 250), 0},
                    StallCase{"NoByteAtAll", Answer::Slow(Answer::Json("{}"), 10000), 0},
                    StallCase{"SlowButMoving", Answer::Trickle(std::string(4096, 'x'), "text/plain", 512, 100), 200}),
    [](const auto& info) { return std::string(info.param.name); });

// A burst of requests to one host (a routine's voice clips) waits for the bound's connections
// instead of opening one each; every request is still answered.
TEST_F(HttpClientTest, ABurstToOneHostKeepsWithinThePerHostConnectionBound) {
    platform::HttpTransport::Limits().MaxHostConnections = 3;
    // Atomic because requests on different connections may be handled at the same time; the first
    // counts handlers now running, the second keeps the highest count seen.
    std::atomic<int> inHandler{0}, most{0};
    Server().Route("GET", "/media/clip", [&](const loopback::RecordedRequest&) {
        const int now = ++inHandler;
        int seen = most.load();
        // Raises the peak without a lock. When another handler changes it first, the failed
        // exchange reloads seen: with now at 2 and a peak just set to 3, the loop ends and 3
        // stays.
        while (now > seen && !most.compare_exchange_weak(seen, now)) {}
        // Held on the server's side only, so that requests on other connections overlap it.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        --inHandler;
        return Answer::Text("clip", "audio/mpeg");
    });
    constexpr int Burst = 15;
    int answered = 0;
    // A plain int is enough here, as the handlers run on the thread that pumps.
    for (int i = 0; i < Burst; ++i)
        HttpClient::Get(UrlOf("media/clip")).Then([&](const HttpResponse& r) { answered += r.Status == 200; });
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(answered, Burst);
    // An upper limit and not an exact value, because how many requests really overlap depends on
    // timing.
    EXPECT_LE(most.load(), 3);
}

// A start's first requests are made while libcurl still loads: they wait for it without holding
// the caller (the frame) up, and go out in the order they were made.
TEST_F(HttpClientTest, RequestsMadeWhileTheLibraryLoadsWaitAndGoOutInTheirOrder) {
    // The library loads once for the whole process, so the waiting can be observed only if nothing
    // has finished that load earlier.
    if (platform::CurlLibrary::LoadEnded()) GTEST_SKIP() << "libcurl was loaded before this test";
    platform::HttpTransport::Limits().MaxHostConnections = 1; // one connection: sent one after another
    Server().Route("GET", "/api/n", Answer::Json("{}"));
    std::vector<int> answered;
    for (int i = 0; i < 3; ++i)
        HttpClient::Get(UrlOf("api/n?i=" + std::to_string(i))).Then([&answered, i](const HttpResponse& r) {
            if (r.Status == 200) answered.push_back(i);
        });
    EXPECT_FALSE(platform::CurlLibrary::LoadEnded()); // none of them waited for the load
    // Requests that still wait for the library already count as running; otherwise pumping until
    // idle could stop before they were sent.
    EXPECT_EQ(platform::HttpTransport::Instance().RunningCount(), 3);
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(answered, (std::vector<int>{0, 1, 2}));
    std::vector<std::string> queries;
    // The recorded queries show the order in which the server got the requests, while the list
    // above shows the order in which the answers were handed out.
    for (const auto& request : Server().RequestsTo("GET", "/api/n")) queries.push_back(request.Query);
    EXPECT_EQ(queries, (std::vector<std::string>{"i=0", "i=1", "i=2"}));
}

TEST_F(HttpClientTest, PlainRequestReportsAFailedConnection) {
    platform::PlainRequest request;
    request.Url = RefusedUrl();
    // Neither a valid status nor the failure value 0, so the check also proves that the handler
    // ran.
    int status = -1;
    request.Send().Then([&](const HttpResponse& r) { status = r.Status; });
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(status, 0);
}

} // namespace
