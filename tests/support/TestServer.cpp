/*
 * Runs an httplib server on its own thread and answers each GET or POST through the test's
 * handler. Serve records a request, asks the handler for a reply and passes it to Deliver, which
 * sends it whole or misbehaves on purpose. The State is shared by the test's thread and the
 * server's threads: a mutex guards the recorded requests, and an atomic flag ends the replies that
 * would otherwise never finish. Destruction has to raise that flag before it waits for the thread.
 */
#include "support/TestServer.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/text/Unicode.h"

using namespace std::chrono_literals;

namespace {

using Certificate = std::shared_ptr<X509>;

// Builds a fresh key and certificate for each secure server. The certificate also goes out through
// the parameter, because SaveCertificateIn needs it later.
std::unique_ptr<httplib::Server> MakeSelfSignedServer(Certificate& certificate) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    certificate.reset(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is the subject itself, which makes the certificate its own authority: a client
    // accepts it once it is in the client's folder of authorities.
    X509_set_issuer_name(certificate.get(), name);
    // A client may match an address only against the address that the certificate lists, never its common name.
    X509_set_version(certificate.get(), X509_VERSION_3);
    X509V3_CTX context{};
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate.get(), address, -1);
    // X509_add_ext stores a copy, so the extension made here still has to be freed.
    X509_EXTENSION_free(address);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    // Valid from now for 3600 seconds, one hour.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the names, dates, extension and public key
    // set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

ServedRequest Describe(const httplib::Request& request) {
    ServedRequest served{.Method = request.method, .Path = request.path, .Body = request.body};
    // Of headers that repeat a name, the map keeps the last one read.
    for (const auto& [name, value] : request.headers) served.Headers[Unicode::ToLower(name)] = value;
    for (const auto& [name, value] : request.params) served.Fields[name] = value;
    // Uploaded parts share the map with the query and form fields, and replace a field of the same
    // name.
    for (const auto& [name, file] : request.files) served.Fields[name] = file.content;
    return served;
}

}  // namespace

struct TestServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        // Held while the handler runs, which keeps its calls one at a time. A handler must not
        // call Requests() on its own server: the mutex is not recursive.
        const std::scoped_lock lock(Mutex);
        // The request is recorded before the handler sees it, so a client that has its reply will
        // find the request in Requests().
        const ServedReply reply = Answer(Requests.emplace_back(Describe(request)));
        // Ranges are the handler's business, and the library would apply them a second time.
        const_cast<httplib::Request&>(request).ranges.clear();
        response.status = reply.Status;
        for (const auto& [name, value] : reply.Headers) response.set_header(name, value);
        Deliver(reply, response);
    }

    // The providers set up here run after Serve has returned and released the lock. They therefore
    // hold their own copy of the reply, and read only the atomic flag from the State.
    void Deliver(const ServedReply& reply, httplib::Response& response) {
        constexpr const char* kType = "application/octet-stream";
        switch (reply.How) {
            case ServedReply::Delivery::Whole: return response.set_content(reply.Body, kType);
            case ServedReply::Delivery::Cut:
                // The full length is announced but half is written: of 10 bytes the client gets 5,
                // and returning false then drops the connection.
                return response.set_content_provider(reply.Body.size(), kType, [reply](size_t, size_t, auto& sink) {
                    sink.write(reply.Body.data(), reply.Body.size() / 2);
                    return false;
                });
            case ServedReply::Delivery::Stalled:
                // Each call writes nothing and returns true, so the library keeps calling and the
                // client keeps waiting, until Stopping is set.
                return response.set_chunked_content_provider(kType, [this](size_t, httplib::DataSink&) {
                    std::this_thread::sleep_for(1ms);
                    return !Stopping;
                });
            case ServedReply::Delivery::Endless:
                return response.set_chunked_content_provider(kType, [this, reply](size_t, httplib::DataSink& sink) {
                    return sink.write(reply.Body.data(), reply.Body.size()) && !Stopping;
                });
        }
    }

    Handler Answer;
    std::unique_ptr<httplib::Server> Server;
    Certificate OwnCertificate;
    std::string Root;
    std::thread Thread;
    std::atomic<bool> Stopping = false;
    std::mutex Mutex;
    std::vector<ServedRequest> Requests;
};

TestServer::TestServer(Handler handler, Security security) : _state(std::make_unique<State>()) {
    const bool secure = security == Security::SelfSigned;
    _state->Answer = std::move(handler);
    _state->Server = secure ? MakeSelfSignedServer(_state->OwnCertificate) : std::make_unique<httplib::Server>();

    httplib::Server& server = *_state->Server;
    const auto serve = [this](const auto& request, auto& response) { _state->Serve(request, response); };
    server.Get(".*", serve);
    server.Post(".*", httplib::Server::Handler(serve));
    // An idle connection would hold up the shutdown.
    server.set_keep_alive_max_count(1);

    const int port = server.bind_to_any_port("127.0.0.1");
    _state->Root = (secure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
    // The constructor then waits until the server runs, so that a test can connect at once and
    // stop() finds a running server. If no port was bound, it does not wait.
    _state->Thread = std::thread([&server] { server.listen_after_bind(); });
    while (port > 0 && !server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    // Stalled and endless replies end only on this flag, and the server's thread can't be joined
    // while they still run.
    _state->Stopping = true;
    _state->Server->stop();
    _state->Thread.join();
}

std::string TestServer::Url(const std::string& path) const { return _state->Root + path; }

void TestServer::SaveCertificateIn(const std::string& folder) const {
    X509* certificate = _state->OwnCertificate.get();
    // OpenSSL looks up an authority in a folder by the hash of its subject, as eight hex digits
    // and a counter. The counter is fixed at 0, so a second certificate with this subject would
    // replace the first in the same folder.
    const std::string path = fmt::format("{}/{:08x}.0", folder, X509_subject_name_hash(certificate));
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate);
}

std::vector<ServedRequest> TestServer::Requests() const {
    const std::scoped_lock lock(_state->Mutex);
    return _state->Requests;
}
