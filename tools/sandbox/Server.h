#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "sandbox/Exchange.h"
#include "sandbox/Fault.h"

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace Sandbox {

/// An HTTP server on 127.0.0.1 that remembers its requests and fails where a test tells it to.
class Server {
public:
    /// Port 0 takes a free one. Throws when the port cannot be had.
    explicit Server(int port = 0);
    ~Server();

    /// Handlers run on the server's threads, one at a time.
    void Route(const std::string& method, const std::string& path, Handler handler);
    /// Ends the handlers for good; from then on every connection is refused.
    void Stop();

    const std::string& Url() const { return _url; }

    /// Queues a fault for the next `times` requests to a path.
    void Script(const std::string& path, const Fault& fault, int times = 1);
    /// Drops the faults still scripted for the path.
    void Unscript(const std::string& path);
    /// Lets go of the replies held so far.
    void Release();

    std::vector<Request> Requests() const;
    std::vector<Request> Requests(const std::string& path) const;

private:
    void Serve(const Request& request, httplib::Response& response);
    std::optional<Fault> TakeFault(const std::string& path);
    Reply Handle(const Request& request) const;

    std::unique_ptr<httplib::Server> _http;
    std::thread _listener;
    std::string _url;

    mutable std::mutex _mutex;
    std::condition_variable _released;
    int _releaseCount = 0;
    bool _stopped = false;
    std::map<std::pair<std::string, std::string>, Handler> _routes;
    std::map<std::string, std::deque<Fault>> _faults;
    std::vector<Request> _requests;
};

}  // namespace Sandbox
