#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A request as the server saw it.
struct ServedRequest {
    std::string Method;
    std::string Path;
    /// Names in lower case.
    std::map<std::string, std::string> Headers;
    /// The query and the form, decoded.
    std::map<std::string, std::string> Fields;
    std::string Body;
};

struct ServedReply {
    enum class Delivery {
        Whole,
        /// Half of the announced body, then the connection closes.
        Cut,
        /// The head and then nothing, for as long as the server lives.
        Stalled,
        /// The body over and over.
        Endless,
    };

    std::string Body;
    int Status = 200;
    std::map<std::string, std::string> Headers;
    Delivery How = Delivery::Whole;
};

/// A real HTTP server on a free loopback port. The handler runs on the server's threads, one call at a time.
class TestServer {
public:
    using Handler = std::function<ServedReply(const ServedRequest&)>;
    enum class Security { Plain, SelfSigned };

    explicit TestServer(Handler handler, Security security = Security::Plain);
    /// Answers every request alike.
    explicit TestServer(const ServedReply& reply) : TestServer([reply](const ServedRequest&) { return reply; }) {}
    ~TestServer();

    std::string Url(const std::string& path = "") const;
    std::vector<ServedRequest> Requests() const;
    /// Writes a secure server's certificate into a folder of authorities, under the name that it is looked up by.
    void SaveCertificateIn(const std::string& folder) const;

    /// A loopback address at which nothing listens.
    static std::string RefusingUrl() { return "http://127.0.0.1:1"; }

private:
    struct State;
    std::unique_ptr<State> _state;
};
