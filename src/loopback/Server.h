#pragma once
#include "loopback/Answer.h"
#include "loopback/RecordedRequest.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace loopback {

// A small HTTP back end on 127.0.0.1 at a free port, running on threads of the platform's
// ThreadReserve (its listener, taken when it is made; the listener takes its workers), for the tests
// and the demo mode. Requests are answered from a route table (method and exact path; the
// query is not matched), else from served folders, else by the handler of RouteOthers, else with 404. Every request is recorded.
// Routes and folders may be changed while it runs.
class Server {
public:
    using Handler = std::function<Answer(const RecordedRequest&)>;

    // Listening when constructed, on the port given or else a free one; Port() is -1 when the port
    // given was taken.
    explicit Server(int port = 0);
    // Serves a socket that already listens (made by someone who needed the address before the
    // server could start: connections made meanwhile wait in it), and closes it when it stops.
    // setUp (routes, folders) runs before the first of those connections is taken. Make it with
    // platform::ListenOnLoopback, so the connections made meanwhile send without delay too.
    Server(int listeningSocket, const std::function<void(Server&)>& setUp);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int Port() const;
    // "http://127.0.0.1:PORT/"
    std::string BaseUrl() const;

    // path starts with "/"; a later route for the same method and path replaces the earlier one.
    void Route(const std::string& method, const std::string& path, Answer answer);
    void Route(const std::string& method, const std::string& path, Handler handler);
    // Serves the files under folder at urlPrefix ("/media/"), for GET and HEAD. Paths that
    // climb out of the folder are refused.
    // Answers every request that neither a route nor a served folder takes, in place of the 404.
    void RouteOthers(Handler handler);
    // Runs on every answer a route or RouteOthers gives (not on served files), before it is sent.
    using Filter = std::function<void(const RecordedRequest&, Answer&)>;
    void FilterAnswers(Filter filter);
    void ServeFolder(const std::string& urlPrefix, const std::filesystem::path& folder);

    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedRequest> RequestsTo(const std::string& method, const std::string& path) const;
    void ClearRequests();

    // Ends slow answers early, closes the connections and joins the threads.
    void Stop();

private:
    Server(int port, int listeningSocket, const std::function<void(Server&)>& setUp);
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace loopback
