/*
 * Answers GET and POST on the loopback address through handlers registered by method and path, and
 * spoils chosen replies on demand. A request is decoded, logged, then handled normally or as the
 * fault at the head of its path's queue dictates. One mutex guards routes, faults, log and running
 * handlers, so a handler must not call back into a method that locks it. The listener thread
 * starts in the constructor and is joined by Stop.
 */
#include "sandbox/Server.h"

#include <stdexcept>

#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace Sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

Request Decode(const httplib::Request& raw) {
    Request request{.Method = raw.method, .Path = raw.path, .Body = raw.body};
    request.Headers.insert(raw.headers.begin(), raw.headers.end());
    request.Fields.insert(raw.params.begin(), raw.params.end());
    // A part without a file name is a plain form field. Assignment lets it replace a parameter of
    // the same name, which insert would not.
    for (const auto& [name, part] : raw.files) {
        (part.filename.empty() ? request.Fields : request.Files)[name] = part.content;
    }
    return request;
}

void SendWhole(const Reply& reply, httplib::Response& response) {
    response.status = reply.Status;
    response.set_content(reply.Body, reply.ContentType);
    if (!reply.Location.empty()) response.set_header("Location", reply.Location);
    for (const auto& [name, value] : reply.Headers) response.set_header(name, value);
}

void SendHalf(const Reply& reply, httplib::Response& response) {
    // Announces one byte more than the body has and sends half: of 100 bytes, 101 are promised and
    // 50 sent. The extra byte makes even an empty body fall short. Returning false makes the
    // library drop the connection.
    response.set_content_provider(reply.Body.size() + 1, reply.ContentType,
                                  [body = reply.Body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

/// As a validation error or a debugging server may: every field that came, in the reply's error and beside its data.
Reply Echo(const Request& request, Reply reply, int status) {
    using Json = nlohmann::ordered_json;
    std::string quoted;
    for (const auto& [key, value] : request.Fields) quoted += key + "=" + value + " ";
    const Json fields(request.Fields);
    Json body = Json::object();
    if (status == 200) {
        // Without exceptions, unparsable text yields a discarded value, which the next check turns
        // into an empty object.
        body = Json::parse(reply.Body, nullptr, false);
        if (!body.is_object()) body = Json::object();
    } else {
        body = {{"info", "error"}, {"status", 0}};
    }
    body["error"] = {{"error_code", 422}, {"error_msg", "Invalid request: " + quoted}};
    body["echo"] = fields;
    if (body.contains("data") && body["data"].is_object()) body["data"]["request"] = fields;
    return {.Status = status, .Body = body.dump()};
}

}  // namespace

Server::Server(int port) : _http(std::make_unique<httplib::Server>()) {
    const auto serve = [this](const httplib::Request& raw, httplib::Response& response) {
        Serve(Decode(raw), response);
    };
    // The pattern matches any path, so requests without a route reach Serve too and are logged.
    _http->Get(".*", serve).Post(".*", serve);
    // An idle connection would hold up Stop until it timed out.
    _http->set_keep_alive_max_count(1).set_keep_alive_timeout(1);

    if (port == 0) {
        port = _http->bind_to_any_port(kLoopback);
    } else if (!_http->bind_to_port(kLoopback, port)) {
        // Gives both ways of binding the same failure value, tested before a thread exists that
        // would need joining.
        port = -1;
    }
    if (port < 0) throw std::runtime_error("Cannot listen on the loopback address");

    _url = fmt::format("http://{}:{}", kLoopback, port);
    _listener = std::thread([this] { _http->listen_after_bind(); });
    // The library ignores a stop that comes before it runs.
    while (!_http->is_running()) std::this_thread::yield();
}

Server::~Server() { Stop(); }

void Server::Route(const std::string& method, const std::string& path, Handler handler) {
    const std::scoped_lock lock(_mutex);
    _routes[{method, path}] = std::move(handler);
}

void Server::Stop() {
    // A joined thread is no longer joinable, so a second call, such as the destructor's after an
    // explicit Stop, does nothing.
    if (!_listener.joinable()) return;
    {
        const std::scoped_lock lock(_mutex);
        // Set under the lock so that a waiting reply cannot miss it between its test and its
        // sleep; join would otherwise wait for that reply.
        _stopped = true;
    }
    _released.notify_all();
    _http->stop();
    _listener.join();
}

void Server::Script(const std::string& path, const Fault& fault, int times) {
    const std::scoped_lock lock(_mutex);
    auto& queue = _faults[path];
    queue.insert(queue.end(), times, fault);
}

void Server::Unscript(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    _faults.erase(path);
}

void Server::Release() {
    const std::scoped_lock lock(_mutex);
    ++_releaseCount;
    _released.notify_all();
}

std::vector<Request> Server::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

std::vector<Request> Server::Requests(const std::string& path) const {
    auto requests = Requests();
    std::erase_if(requests, [&](const Request& request) { return request.Path != path; });
    return requests;
}

void Server::Serve(const Request& request, httplib::Response& response) {
    std::unique_lock lock(_mutex);
    const auto fault = TakeFault(request.Path);
    // Logged before any reply goes out, so a client that has its answer, or is still held, is
    // already in the log.
    _requests.push_back(request);
    _requests.back().Faulted = fault.has_value();
    if (!fault) return SendWhole(Handle(request), response);

    switch (fault->Type) {
        // The handler is not run, so the request changes nothing behind the route, unlike with a
        // cut-off or held reply.
        case Fault::Kind::Answer: return SendWhole(fault->Substitute, response);
        case Fault::Kind::CutOff: return SendHalf(Handle(request), response);
        case Fault::Kind::Hold:
            SendWhole(Handle(request), response);
            // The library sends the reply only once this returns. Comparing counts frees just the
            // replies already held: one held at count 2 leaves at 3, and one arriving then waits
            // for 4.
            _released.wait(lock, [this, heldAt = _releaseCount] { return _stopped || _releaseCount != heldAt; });
            return;
        case Fault::Kind::Slow:
            // Others are served meanwhile.
            _released.wait_for(lock, std::chrono::duration<double>(fault->Seconds), [this] { return _stopped; });
            return SendWhole(Handle(request), response);
        case Fault::Kind::Echo:
            return SendWhole(
                Echo(request, fault->Substitute.Status == 200 ? Handle(request) : Reply{}, fault->Substitute.Status),
                response);
    }
}

std::optional<Fault> Server::TakeFault(const std::string& path) {
    const auto queue = _faults.find(path);
    if (queue == _faults.end() || queue->second.empty()) return std::nullopt;
    Fault fault = std::move(queue->second.front());
    queue->second.pop_front();
    return fault;
}

// Expects the caller to hold the mutex, which is what keeps handlers from overlapping.
Reply Server::Handle(const Request& request) const {
    const auto route = _routes.find({request.Method, request.Path});
    return route == _routes.end() ? Reply::NotFound() : route->second(request);
}

}  // namespace Sandbox
