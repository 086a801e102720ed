/*
 * Tests the loopback HTTP server and the demo server built on it, with a real client over
 * 127.0.0.1. The server answers from its routes first, then from served folders, then from one
 * handler for the rest, and records the requests it receives. DemoServer fills those routes from a
 * folder holding routes.json, answer files, media and translations, which the tests write through
 * SiteFolder. Several tests depend on order: a request has to be recorded before the server is
 * ended, and the server ended before the client threads are joined.
 */
#include "loopback/DemoServer.h"
#include "loopback/Server.h"
#include "platform/base/Content.h"
#include "platform/base/Log.h"
#include "platform/net/LoopbackSocket.h"
#include "support/TempFolder.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

using loopback::Answer;
using loopback::RecordedRequest;

namespace {

// A folder of files for the server to serve, written by the test.
class SiteFolder : public TempFolder {
public:
    SiteFolder() : TempFolder("loopback") {}
    void Write(const std::string& relative, const std::string& content) const {
        std::filesystem::create_directories((Path() / relative).parent_path());
        // The stream is a temporary, closed at the end of the statement, so the content is in the
        // file before a server reads it. Binary mode keeps line ends as given.
        std::ofstream(Path() / relative, std::ios::binary) << content;
    }
};

TEST(LoopbackServer, RecordsEveryRequestAsReceivedAndAnswersFromItsRoutes) {
    loopback::Server server;
    int seen = 0;
    server.Route("POST", "/api/echo", [&](const RecordedRequest& request) {
        ++seen;
        return Answer::Json(R"({"got":")" + request.Body + R"("})", 201);
    });
    httplib::Client client("127.0.0.1", server.Port());
    auto answer = client.Post("/api/echo?user_id=7&q=a%20b", {{"Authorization", "Bearer t"}},
                              std::string("--b\r\nmultipart bytes"), "multipart/form-data; boundary=b");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 201);
    // The expected text is pieced together because a raw string would keep \r\n as four plain
    // characters. It shows the handler got the body with its line break intact.
    EXPECT_EQ(answer->body, R"({"got":"--b)" "\r\n" R"(multipart bytes"})");
    EXPECT_EQ(seen, 1);
    auto unknown = client.Get("/api/unknown");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Path, "/api/echo");
    // The query is kept as sent, with %20 not decoded.
    EXPECT_EQ(requests[0].Query, "user_id=7&q=a%20b");
    // Header names are found regardless of case: the client sent "Authorization".
    EXPECT_EQ(requests[0].Header("authorization"), "Bearer t");
    EXPECT_EQ(requests[0].Header("Content-Type"), "multipart/form-data; boundary=b");
    // A count of 1 shows the content type arrived once; a lookup by name alone would not reveal a
    // second copy.
    EXPECT_EQ(requests[0].HeaderCount("Content-Type"), 1u);
    EXPECT_EQ(requests[0].Body, "--b\r\nmultipart bytes");
    // Requests that end in a 404 are recorded as well.
    EXPECT_EQ(server.RequestsTo("GET", "/api/unknown").size(), 1u);
    server.ClearRequests();
    EXPECT_TRUE(server.Requests().empty());
}

TEST(LoopbackServer, ServesFilesButNothingOutsideTheFolder) {
    SiteFolder folder;
    folder.Write("media/en_female/Lunge Left.mp3", "mp3 bytes");
    folder.Write("secret.txt", "outside");
    loopback::Server server;
    server.ServeFolder("/media/", folder.Path() / "media");
    httplib::Client client("127.0.0.1", server.Port());

    // The %20 in the address has to be decoded to find the file, whose name holds a space.
    auto clip = client.Get("/media/en_female/Lunge%20Left.mp3");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->status, 200);
    EXPECT_EQ(clip->body, "mp3 bytes");
    EXPECT_EQ(clip->get_header_value("Content-Type"), "audio/mpeg");

    // Each %2E%2E decodes to "..", and both paths then lead to secret.txt, one level above the
    // served folder. The file does exist, so the 404 comes from the refusal to leave the folder
    // and not from a missing file.
    for (const char* climb : {"/media/%2E%2E/secret.txt", "/media/en_female/%2E%2E/%2E%2E/secret.txt"}) {
        auto answer = client.Get(climb);
        ASSERT_TRUE(answer) << climb;
        EXPECT_EQ(answer->status, 404) << climb;
    }
}

// What neither a route nor a served folder takes goes to the one handler for all others.
TEST(LoopbackServer, OthersHandlerAnswersWhatNoRouteOrFolderTakes) {
    SiteFolder folder;
    folder.Write("media/clip.mp3", "mp3 bytes");
    loopback::Server server;
    server.Route("GET", "/api/own", Answer::Json(R"({"own":1})"));
    server.ServeFolder("/media/", folder.Path() / "media");
    // Status 418 is used by no other answer here, so it shows that this handler replied.
    server.RouteOthers([](const RecordedRequest& request) { return Answer::Json(R"({"path":")" + request.Path + R"("})", 418); });
    httplib::Client client("127.0.0.1", server.Port());

    auto own = client.Get("/api/own");
    auto other = client.Post("/api/any/thing", "{}", "application/json");
    auto clip = client.Get("/media/clip.mp3");
    auto missingMedia = client.Get("/media/none.mp3");
    ASSERT_TRUE(own && other && clip && missingMedia);
    EXPECT_EQ(own->body, R"({"own":1})");
    EXPECT_EQ(other->status, 418);
    EXPECT_EQ(other->body, R"({"path":"/api/any/thing"})");
    EXPECT_EQ(clip->body, "mp3 bytes");
    EXPECT_EQ(missingMedia->status, 404) << "a served folder keeps its own 404";
}

TEST(LoopbackServer, StopsPromptlyDuringASlowAnswer) {
    auto server = std::make_unique<loopback::Server>();
    server->Route("GET", "/slow", Answer::Slow(Answer::Json("{}"), 60000));
    // The thread copies the port because the main thread destroys the server while this call is
    // still waiting. The request is recorded before its delay ends, so the loop below can wait for
    // it; without that wait the server might be gone before the client connects.
    std::thread caller([port = server->Port()] {
        httplib::Client client("127.0.0.1", port);
        auto answer = client.Get("/slow");
        EXPECT_FALSE(answer) << "the connection is closed, not answered";
    });
    while (server->Requests().empty()) std::this_thread::yield();
    server.reset(); // would hang for a minute if the delay ignored the stop
    caller.join();
}

TEST(LoopbackServer, AnswersWhileOtherConnectionsHoldTheirWorkers) {
    // Each held connection keeps a worker; the ones arriving meanwhile get workers of their own.
    auto server = std::make_unique<loopback::Server>();
    server->Route("GET", "/slow", Answer::Slow(Answer::Json("{}"), 60000));
    server->Route("GET", "/fast", Answer::Json(R"({"ok":1})"));
    std::vector<std::thread> held;
    // With three requests known to be held, a fixed pool of three workers or fewer could not
    // answer the fast one before the minute is over.
    for (int i = 0; i < 3; ++i)
        held.emplace_back([port = server->Port()] { httplib::Client("127.0.0.1", port).Get("/slow"); });
    while (server->RequestsTo("GET", "/slow").size() < 3) std::this_thread::yield();

    httplib::Client client("127.0.0.1", server->Port());
    auto fast = client.Get("/fast");
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->body, R"({"ok":1})");
    // This has to come before the joins, since the held clients return when their connections
    // close; joining first would wait out the minute.
    server.reset(); // ends the held answers
    for (auto& caller : held) caller.join();
}

// The demo back end's address is handed out before its server has loaded: a request made on the
// socket meanwhile waits in it and is answered by the routes set up before the server takes it.
TEST(LoopbackServer, ServesARequestMadeOnItsSocketBeforeItStarted) {
    int port = -1;
    // Returns the listening socket and writes the port the system chose into its argument. The
    // backlog of this socket is what holds the early connection.
    const int socket = platform::ListenOnLoopback(port);
    ASSERT_GE(socket, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Address and port go into the structure in network byte order, hence htonl and htons.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const socklen_t size = sizeof address;

    // Connected and sent in full before any server exists: the kernel holds both.
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), size), 0);
    // "Connection: close" makes the server close the connection after its answer. The receive loop
    // below relies on this, as it reads until recv returns 0.
    const std::string request = "GET /api/early HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    ASSERT_EQ(::send(client, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));

    // The route is set in the callback, which runs before the server takes connections. Adding it
    // after construction could be too late for the request already waiting, which might then get a
    // 404.
    loopback::Server server(socket, [](loopback::Server& starting) {
        starting.Route("GET", "/api/early", Answer::Json(R"({"early":1})"));
    });
    EXPECT_EQ(server.Port(), port);
    std::string answer;
    char buffer[4096];
    for (ssize_t got; (got = ::recv(client, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<size_t>(got));
    ::close(client);
    // Searching backwards from position 0 can match at the start alone, so this tests for a
    // prefix.
    EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
    EXPECT_NE(answer.find(R"({"early":1})"), std::string::npos) << answer;
}

TEST(DemoServer, AnswersTheRoutesOfItsFolderAndServesItsMedia) {
    SiteFolder folder;
    // Two of the four entries become routes: one with an answer file and one with just a status.
    // The entry whose file is missing and the one without a method and path are skipped, which is
    // why LoadRoutes returns 2 below.
    folder.Write("routes.json", R"({
        "GET /api/users/getmyprofile": {"file": "profile.json"},
        "POST /api/log": {"status": 204},
        "GET /api/broken": {"file": "missing.json"},
        "no-path": {}
    })");
    folder.Write("answers/profile.json", R"({"user":{"user_id":1}})");
    folder.Write("media/ding.mp3", "ding");
    auto server = loopback::DemoServer::Start(folder.Path());
    httplib::Client client("127.0.0.1", server->Port());

    auto profile = client.Get("/api/users/getmyprofile");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->status, 200);
    EXPECT_EQ(profile->body, R"({"user":{"user_id":1}})");
    EXPECT_EQ(profile->get_header_value("Content-Type"), "application/json");
    auto log = client.Post("/api/log", "{}", "application/json");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->status, 204);
    auto media = client.Get("/media/ding.mp3");
    ASSERT_TRUE(media);
    EXPECT_EQ(media->body, "ding");
    EXPECT_EQ(loopback::DemoServer::LoadRoutes(*server, folder.Path()), 2);
}

TEST(DemoServer, BodyValuePicksTheAnswerFileElseTheDefault) {
    SiteFolder folder;
    // The "files" keys are matched against the body's "status" value, and a route's own "file"
    // answers when none fits. The second route has no such default and its one file is missing, so
    // it is not counted.
    folder.Write("routes.json", R"({
        "POST /api/list": {"file": "any.json", "byBody": {"key": "status",
                           "files": {"0": "pending.json", "2": "active.json", "x": "text.json"}}},
        "POST /api/gone": {"byBody": {"key": "status", "files": {"0": "missing.json"}}}
    })");
    folder.Write("answers/any.json", "any");
    folder.Write("answers/pending.json", "pending");
    folder.Write("answers/active.json", "active");
    folder.Write("answers/text.json", "text");
    loopback::Server server;
    EXPECT_EQ(loopback::DemoServer::LoadRoutes(server, folder.Path()), 1) << "a route with a missing file is skipped";
    httplib::Client client("127.0.0.1", server.Port());
    // The number 0 and the string "0" both pick pending.json, since values are compared as text.
    // Status 3 has no file, and a body that is not JSON has no status, so both get the default.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"status":0})", "pending"}, {R"({"status":2,"limit":10})", "active"}, {R"({"status":"x"})", "text"},
        {R"({"status":3})", "any"},     {R"({"status":"0"})", "pending"},        {"not json", "any"},
    };
    for (const auto& [body, expected] : cases) {
        auto answer = client.Post("/api/list", body, "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->body, expected) << body;
    }
}

// The back end answers in the language the app last reported, for every answer (a fixed one or
// one of the back end's own routes), from then on; an unknown language leaves the answers as written.
TEST(DemoServer, AnswersInTheLanguageTheAppLastReported) {
    SiteFolder folder;
    folder.Write("routes.json", R"({
        "GET /api/tip": {"file": "tip.json"},
        "POST /api/language/set_language": {"file": "ok.json"}
    })");
    folder.Write("answers/tip.json", R"({"saying": "Breathe out slowly.", "clip": "/Audio/en_female/ding.mp3"})");
    folder.Write("answers/ok.json", R"({"message": "Language updated"})");
    // Names the route to watch, the body key that holds the language and a translation file for
    // each language value. Here 3 has one and 1 does not.
    folder.Write("languages.json", R"({"route": "POST /api/language/set_language", "key": "language",
                                       "texts": {"3": "fr.json"}})");
    // An entry may match part of a string: the folder prefix is replaced inside the clip's path
    // while ding.mp3 stays.
    folder.Write("languages/fr.json", R"({"Breathe out slowly.": "Expire lentement.", "/Audio/en_female/": "/Audio/fr-CA_female/"})");
    auto server = loopback::DemoServer::Start(folder.Path());
    // This route is added after Start and sends its text from code, yet it is translated too, so
    // the translation applies to answers as they go out and not to files as they are loaded.
    server->Route("GET", "/api/own", [](const RecordedRequest&) { return Answer::Json(R"({"text": "Breathe out slowly."})"); });
    httplib::Client client("127.0.0.1", server->Port());
    const auto body = [&](const char* path) {
        auto answer = client.Get(path);
        return answer ? answer->body : std::string("no answer");
    };

    EXPECT_EQ(body("/api/tip"), R"({"saying": "Breathe out slowly.", "clip": "/Audio/en_female/ding.mp3"})");
    ASSERT_TRUE(client.Post("/api/language/set_language", R"({"language": 3, "mail": "a@b.c"})", "application/json"));
    EXPECT_EQ(body("/api/tip"), R"({"saying": "Expire lentement.", "clip": "/Audio/fr-CA_female/ding.mp3"})");
    EXPECT_EQ(body("/api/own"), R"({"text": "Expire lentement."})");
    // Going back to a language without a translation file must bring the original text back, so
    // the stored answers cannot have been changed by the French ones.
    ASSERT_TRUE(client.Post("/api/language/set_language", R"({"language": 1, "mail": "a@b.c"})", "application/json"));
    EXPECT_EQ(body("/api/tip"), R"({"saying": "Breathe out slowly.", "clip": "/Audio/en_female/ding.mp3"})");
}

TEST(DemoServer, ShippedRouteTableIsReadable) {
    loopback::Server server;
    auto demo = platform::Content::Path("demo");
    // The capture has to exist before LoadRoutes runs, because the log lines about skipped routes
    // are what this test looks for.
    platform::LogCapture log;
    loopback::DemoServer::LoadRoutes(server, demo);
    EXPECT_TRUE(log.Lines().empty()) << "every route of content/demo/routes.json has its answer file";
}

} // namespace

TEST(DemoServer, MediaPlaceholderBecomesTheServersMediaAddress) {
    SiteFolder folder;
    folder.Write("routes.json", R"({"GET /api/clip": {"file": "clip.json"}})");
    // The port is not known until the server runs, so an answer file cannot hold the full address.
    // The placeholder stands for everything up to and including the slash after "media", and each
    // occurrence in the file is replaced.
    folder.Write("answers/clip.json", R"({"a":"{{media}}x.mp3","b":"{{media}}y/z.png"})");
    auto server = loopback::DemoServer::Start(folder.Path());
    httplib::Client client("127.0.0.1", server->Port());
    auto answer = client.Get("/api/clip");
    ASSERT_TRUE(answer);
    const std::string media = server->BaseUrl() + "media/";
    EXPECT_EQ(answer->body, R"({"a":")" + media + R"(x.mp3","b":")" + media + R"(y/z.png"})");
}
