#include "loopback/Server.h"

#include "platform/base/ThreadReserve.h"
#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpTransport.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace loopback {
namespace {

int PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

// cpp-httplib always writes a status line once a handler returns, so a close before it is
// made on the raw socket: find the server's end of the connection (our port on this side, the
// client's port on the other; any client for -1) and shut it down; the library's own write
// then fails quietly. Stop uses it too, as idle keep-alive connections hold a worker for seconds.
void ShutDownConnections(int localPort, int remotePort) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (...) {
            continue;
        }
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
        if (PortOf(local) == localPort && (remotePort < 0 || PortOf(peer) == remotePort)) {
            ::shutdown(fd, SHUT_RDWR);
            if (remotePort >= 0) return;
        }
    }
}

std::string ContentTypeFor(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> types = {
        {".json", "application/json"}, {".png", "image/png"},   {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},       {".mp3", "audio/mpeg"},  {".wav", "audio/wav"},
        {".mp4", "video/mp4"},         {".txt", "text/plain"},  {".html", "text/html"},
    };
    auto ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto found = types.find(ext);
    return found == types.end() ? "application/octet-stream" : found->second;
}

bool ReadFile(const std::filesystem::path& file, std::string& content) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    content = text.str();
    return true;
}

// cpp-httplib parses multipart and form bodies itself and refuses the ones it cannot read or
// finds too long; the record wants the bytes as sent, so the content type is parked under this
// name before the body is read.
const char* const ParkedContentType = "X-Loopback-Parked-Content-Type";

// cpp-httplib's pool, its workers taken from the thread reserve (a server started while a library
// loads does not wait for the load) as connections need them, up to `workers`: a client that opens
// fewer connections at once than the pool could serve leaves the rest of the threads unstarted.
class ReservePool : public httplib::TaskQueue {
public:
    explicit ReservePool(int workers) : _most(workers) {}

    void enqueue(std::function<void()> job) override {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        // A connection holds its worker while it stays open, so each job waiting beyond the idle
        // workers gets one of its own.
        if (_jobs.size() > _idle && static_cast<int>(_workers.size()) < _most)
            _workers.push_back(platform::ThreadReserve::Async([this] { Work(); }));
        _wake.notify_one();
    }

    void shutdown() override {
        std::vector<std::future<void>> workers;
        {
            std::lock_guard lock(_mutex);
            _shutdown = true;
            workers = std::move(_workers);
        }
        _wake.notify_all();
        for (auto& worker : workers) worker.wait();
    }

private:
    void Work() {
        std::unique_lock lock(_mutex);
        for (;;) {
            ++_idle;
            _wake.wait(lock, [this] { return !_jobs.empty() || _shutdown; });
            --_idle;
            if (_jobs.empty()) return; // shut down
            auto job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
        }
    }

    const int _most;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    std::size_t _idle = 0;
    bool _shutdown = false;
    std::vector<std::future<void>> _workers;
};

// An idle kept-alive connection holds its worker until the keep-alive time-out, so a client opening
// as many connections as its per-host bound allows must still find a free worker; two clients at
// that bound (two apps on one back end) fit.
const int PoolWorkers = static_cast<int>(2 * platform::HttpLimits{}.MaxHostConnections);

// cpp-httplib's server, which may also serve a socket made elsewhere.
class HttpServer : public httplib::Server {
public:
    void Adopt(int listeningSocket) { svr_sock_ = listeningSocket; }
};

int LocalPort(int socket) {
    sockaddr_storage local{};
    socklen_t size = sizeof local;
    return getsockname(socket, reinterpret_cast<sockaddr*>(&local), &size) == 0 ? PortOf(local) : -1;
}

} // namespace

struct Server::Impl {
    HttpServer http;
    std::future<void> listening;
    int port = -1;

    mutable std::mutex mutex;
    std::map<std::pair<std::string, std::string>, Handler> routes;
    std::vector<std::pair<std::string, std::filesystem::path>> folders;
    Handler others;
    Filter filter;
    std::vector<RecordedRequest> requests;
    std::condition_variable stopSignal;
    bool stopping = false;

    // Waits in real time; false when the server is stopping meanwhile.
    bool Pause(int milliseconds) {
        std::unique_lock lock(mutex);
        return !stopSignal.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping; });
    }

    static bool FromFolder(const std::vector<std::pair<std::string, std::filesystem::path>>& folders,
                           const RecordedRequest& request, Answer& answer) {
        if (request.Method != "GET" && request.Method != "HEAD") return false;
        for (const auto& [prefix, folder] : folders) {
            if (request.Path.rfind(prefix, 0) != 0) continue;
            std::filesystem::path relative(request.Path.substr(prefix.size()));
            if (relative.empty() || relative.has_root_path()) continue;
            bool climbs = std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
            if (climbs) continue;
            auto file = folder / relative;
            std::string content;
            if (!std::filesystem::is_regular_file(file) || !ReadFile(file, content)) continue;
            answer = Answer::Text(std::move(content), ContentTypeFor(file));
            return true;
        }
        return false;
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        RecordedRequest request;
        request.Method = req.method;
        request.Path = req.path;
        request.Target = req.target;
        if (auto mark = req.target.find('?'); mark != std::string::npos) request.Query = req.target.substr(mark + 1);
        auto parked = req.get_header_value(ParkedContentType);
        for (const auto& [name, value] : req.headers) {
            platform::HeaderNameLess less;
            bool isParked = !less(name, ParkedContentType) && !less(ParkedContentType, name);
            bool isContentType = !less(name, "Content-Type") && !less("Content-Type", name);
            if (isParked) request.Headers.emplace_back("Content-Type", value);
            else if (!(isContentType && !parked.empty())) request.Headers.emplace_back(name, value);
        }
        request.Body = req.body;

        Handler handler;
        Filter answerFilter;
        std::vector<std::pair<std::string, std::filesystem::path>> served;
        {
            std::lock_guard lock(mutex);
            requests.push_back(request);
            // A HEAD without its own route is answered like the GET, without the body.
            auto route = routes.find({request.Method, request.Path});
            if (route == routes.end() && request.Method == "HEAD") route = routes.find({"GET", request.Path});
            if (route != routes.end()) handler = route->second;
            served = folders;
            answerFilter = filter;
            if (!handler && others) {
                handler = others;
                for (const auto& [prefix, folder] : folders)
                    if (request.Path.rfind(prefix, 0) == 0) handler = nullptr;
            }
        }
        Answer answer = Answer::Text("Not Found", "text/plain", 404);
        if (handler) {
            try {
                answer = handler(request);
                if (answerFilter) answerFilter(request, answer);
            } catch (...) {
                answer = Answer::Text("loopback handler failed", "text/plain", 500);
            }
        } else {
            FromFolder(served, request, answer);
        }

        if (answer.DelayMs > 0 && !Pause(answer.DelayMs)) {
            ShutDownConnections(req.local_port, req.remote_port);
            return;
        }
        if (answer.Fault == AnswerFault::CloseBeforeStatus) {
            ShutDownConnections(req.local_port, req.remote_port);
            return;
        }

        res.status = answer.Status;
        for (const auto& [name, value] : answer.Headers) res.set_header(name, value);
        auto body = std::make_shared<std::string>(std::move(answer.Body));
        if (answer.Fault == AnswerFault::CloseMidBody) {
            size_t half = body->size() / 2;
            res.set_content_provider(body->size(), answer.ContentType,
                                     [body, half](size_t offset, size_t length, httplib::DataSink& sink) {
                                         if (offset >= half) return false; // breaks the connection
                                         return sink.write(body->data() + offset, std::min(length, half - offset));
                                     });
        } else if (answer.TrickleBytes > 0) {
            size_t piece = answer.TrickleBytes;
            int pause = answer.TricklePauseMs;
            res.set_content_provider(body->size(), answer.ContentType,
                                     [this, body, piece, pause](size_t offset, size_t length, httplib::DataSink& sink) {
                                         if (offset > 0 && pause > 0 && !Pause(pause)) return false;
                                         return sink.write(body->data() + offset, std::min({length, piece, body->size() - offset}));
                                     });
        } else {
            res.set_content(*body, answer.ContentType.c_str());
        }
    }
};

Server::Server(int port) : Server(port, -1, nullptr) {}

Server::Server(int listeningSocket, const std::function<void(Server&)>& setUp) : Server(0, listeningSocket, setUp) {}

Server::Server(int port, int listeningSocket, const std::function<void(Server&)>& setUp) : _impl(std::make_unique<Impl>()) {
    auto handle = [impl = _impl.get()](const httplib::Request& req, httplib::Response& res) { impl->Handle(req, res); };
    const std::string any = ".*";
    _impl->http.Get(any, handle);
    _impl->http.Post(any, handle);
    _impl->http.Put(any, handle);
    _impl->http.Patch(any, handle);
    _impl->http.Delete(any, handle);
    _impl->http.Options(any, handle);
    _impl->http.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        auto type = req.get_header_value("Content-Type");
        if (req.has_header("Content-Type")) {
            // The request object is the server's own, non-const one; only the handler type is const.
            auto& request = const_cast<httplib::Request&>(req);
            request.headers.erase("Content-Type");
            request.set_header("Content-Type", "application/octet-stream");
            request.set_header(ParkedContentType, type);
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    _impl->http.set_payload_max_length(size_t{1} << 30);
    _impl->http.set_tcp_nodelay(true); // headers and body go out in two writes; no Nagle wait between

    _impl->http.new_task_queue = [] { return new ReservePool(PoolWorkers); };

    if (listeningSocket >= 0) {
        // As cpp-httplib sets it on a socket of its own: the connections taken from it inherit it.
        // Those the kernel took before now do not; platform::ListenOnLoopback sets it in time.
        const int on = 1;
        ::setsockopt(listeningSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        _impl->http.Adopt(listeningSocket);
        _impl->port = LocalPort(listeningSocket);
    } else {
        _impl->port = port > 0 ? (_impl->http.bind_to_port("127.0.0.1", port) ? port : -1)
                               : _impl->http.bind_to_any_port("127.0.0.1");
    }
    if (_impl->port < 0) return;
    if (setUp) setUp(*this);
    _impl->listening = platform::ThreadReserve::Async([impl = _impl.get()] { impl->http.listen_after_bind(); });
    // stop() is a no-op until the accept loop runs, so wait for it before anyone can call Stop.
    while (!_impl->http.is_running()) std::this_thread::yield();
}

Server::~Server() { Stop(); }

void Server::Stop() {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->stopping = true;
    }
    _impl->stopSignal.notify_all();
    if (_impl->listening.valid()) {
        _impl->http.stop();
        ShutDownConnections(_impl->port, -1);
        _impl->listening.get();
    }
}

int Server::Port() const { return _impl->port; }

std::string Server::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_impl->port) + "/"; }

void Server::Route(const std::string& method, const std::string& path, Answer answer) {
    Route(method, path, [answer = std::move(answer)](const RecordedRequest&) { return answer; });
}

void Server::RouteOthers(Handler handler) {
    std::lock_guard lock(_impl->mutex);
    _impl->others = std::move(handler);
}

void Server::FilterAnswers(Filter filter) {
    std::lock_guard lock(_impl->mutex);
    _impl->filter = std::move(filter);
}

void Server::Route(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(_impl->mutex);
    _impl->routes[{method, path}] = std::move(handler);
}

void Server::ServeFolder(const std::string& urlPrefix, const std::filesystem::path& folder) {
    std::lock_guard lock(_impl->mutex);
    _impl->folders.emplace_back(urlPrefix, folder);
}

std::vector<RecordedRequest> Server::Requests() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->requests;
}

std::vector<RecordedRequest> Server::RequestsTo(const std::string& method, const std::string& path) const {
    std::vector<RecordedRequest> matching;
    std::lock_guard lock(_impl->mutex);
    for (const auto& request : _impl->requests)
        if (request.Method == method && request.Path == path) matching.push_back(request);
    return matching;
}

void Server::ClearRequests() {
    std::lock_guard lock(_impl->mutex);
    _impl->requests.clear();
}

} // namespace loopback
