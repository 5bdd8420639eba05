/*
 * Runs the web client against small servers on this machine and compares both ends: the reply that
 * the caller gets and the requests that the server saw. A transfer advances with the engine's
 * frames, so tests send, run frames and then look at the collected replies. Where something must
 * be refused, the server's empty request list shows that nothing arrived. One test uses a client
 * of its own, which it has to poll itself, and the last reads addresses without any transfer.
 */
#include <span>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <gmock/gmock.h>

#include "engine/ScopedAuthorities.h"
#include "engine/net/WebClient.h"
#include "engine/text/Strings.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

namespace {

using testing::HasSubstr;
using Fields = std::map<std::string, std::string>;
using enum ServedReply::Delivery;

class WebClientTest : public EngineTest {
protected:
    WebClient::TransferId Send(WebRequest request) {
        return WebClient::Instance().Send(std::move(request), [this](const auto& reply) { Replies.push_back(reply); });
    }

    // Sends one request and runs frames until none is in flight. Clearing the replies first makes
    // the one at index 0 its own, so Fetch should not be mixed with replies a test still wants to
    // see.
    WebResponse Fetch(WebRequest request) {
        Replies.clear();
        Send(std::move(request));
        EXPECT_TRUE(RunUntil([&] { return WebClient::Instance().InFlight() == 0; }));
        EXPECT_EQ(Replies.size(), 1u);
        return Replies.at(0);
    }

    std::vector<WebResponse> Replies;
};

TEST_F(WebClientTest, SendsQueriesBodiesAndBothKindsOfForm) {
    const TestServer server({.Body = "no", .Status = 404, .Headers = {{"X-Reason", "gone"}}});
    // The space in the address must be escaped on the way. The header value holds a line break,
    // which would start a second header if it were sent as it is.
    const WebResponse reply = Fetch({.Url = server.Url("/a?q=x y"), .Headers = {{"AppVer", "1\r\nInjected: 1"}}});
    EXPECT_EQ(reply.Result, WebResult::Finished);
    EXPECT_EQ(std::tuple(reply.Status, reply.StatusMessage, reply.Body), std::tuple(404, "Not Found", "no"));
    // Header names are found without regard to case.
    EXPECT_EQ(reply.Header("x-reason"), "gone");

    // The length is given because the text holds a NUL, at which a plain literal would end.
    const std::string binary("a\0b", 3);
    Fetch({.Url = server.Url(), .Headers = {{"Content-Type", "application/json"}}, .Body = binary});
    Fetch({.Url = server.Url(), .Form = {{"k", "a&b=c+é"}, {"n", "1"}}});
    // A field marked as a file turns the whole form into multipart; the form before it, without
    // one, is sent URL-encoded.
    Fetch({.Url = server.Url(), .Form = {{"k", "v"}, {"file", binary, true}}});

    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].Method, "GET");
    EXPECT_EQ(seen[0].Fields, (Fields{{"q", "x y"}}));
    // The value was cut at the line break.
    EXPECT_EQ(seen[0].Headers.at("appver"), "1");
    EXPECT_FALSE(seen[0].Headers.contains("injected"));
    EXPECT_EQ(seen[1].Body, binary);
    EXPECT_EQ(seen[2].Fields, (Fields{{"k", "a&b=c+é"}, {"n", "1"}}));
    EXPECT_THAT(seen[3].Headers.at("content-type"), HasSubstr("multipart/form-data"));
    EXPECT_EQ(seen[3].Fields, (Fields{{"k", "v"}, {"file", binary}}));
}

TEST_F(WebClientTest, FollowsRedirectsOnlyWhenAsked) {
    const TestServer target({.Body = "there"});
    const TestServer server({.Status = 302, .Headers = {{"Location", target.Url("/")}}});
    EXPECT_EQ(Fetch({.Url = server.Url()}).Body, "there");
    EXPECT_EQ(Fetch({.Url = server.Url(), .FollowRedirects = false}).Status, 302);
}

TEST_F(WebClientTest, BrokenTransfersEndAsErrors) {
    const TestServer cut({.Body = "abcdef", .How = Cut});
    // This reply has no end of its own, so only the limit of 50,000 bytes below stops it.
    const TestServer endless({.Body = std::string(10'000, 'x'), .How = Endless});
    for (const std::string& url :
         {cut.Url(), endless.Url(), TestServer::RefusingUrl(), "file://" + Data.Write("f", "x")}) {
        EXPECT_EQ(Fetch({.Url = url, .MaxReplySize = 50'000}).Result, WebResult::Error) << url;
    }
}

TEST_F(WebClientTest, ASelfSignedCertificateIsRefused) {
    const TestServer server([](const auto&) { return ServedReply{}; }, TestServer::Security::SelfSigned);
    EXPECT_THAT(Fetch({.Url = server.Url()}).Error, HasSubstr("certificate"));
    // The transfer breaks off in the handshake, before any request is sent.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebClientTest, ATrustedCertificateIsAcceptedForItsOwnNameAndNeverLeftForPlainHttp) {
    const TestServer plain({.Body = "in the clear"});
    const auto answer = [&](const ServedRequest& request) {
        if (request.Path == "/away") return ServedReply{.Status = 302, .Headers = {{"Location", plain.Url("/")}}};
        return ServedReply{.Body = "private"};
    };
    const TestServer server(answer, TestServer::Security::SelfSigned);
    // The certificate must be in the folder before the authorities are switched to it and the
    // first transfer starts.
    server.SaveCertificateIn(Data.Path());
    const ScopedAuthorities trusted(Data.Path());

    EXPECT_EQ(Fetch({.Url = server.Url()}).Body, "private");
    const std::string otherName = Strings::ReplaceAll(server.Url(), "127.0.0.1", "localhost");
    EXPECT_THAT(Fetch({.Url = otherName}).Error, HasSubstr("certificate"));
    // Schemes are case-insensitive, so a redirect to plain HTTP must be stopped for either
    // spelling.
    for (const char* scheme : {"https", "HTTPS"}) {
        const std::string away = Strings::ReplaceAll(server.Url("/away"), "https", scheme);
        EXPECT_EQ(Fetch({.Url = away}).Result, WebResult::Error) << scheme;
    }
    // One request for "/" and two for "/away"; the one under the wrong name never got past the
    // handshake.
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_TRUE(plain.Requests().empty());
}

TEST_F(WebClientTest, ASilentServerTimesOutAndACancelReportsOnce) {
    const TestServer server({.How = Stalled});
    Send({.Url = server.Url(), .Timeout = 30});
    const auto second = Send({.Url = server.Url()});
    // Both requests must have reached the server before time moves on, so that the timeout and the
    // cancel meet running transfers.
    ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 2; }));
    EXPECT_TRUE(Replies.empty());

    // A single frame of 30 seconds uses up the first request's timeout. The second set none of its
    // own and is still waiting to be cancelled.
    RunFrames(1, 30);
    WebClient::Instance().Cancel(second);
    // Cancelling again must be harmless and must not report a second time.
    WebClient::Instance().Cancel(second);
    RunFrames(3);
    ASSERT_EQ(Replies.size(), 2u);
    EXPECT_EQ(Replies[0].Result, WebResult::TimedOut);
    EXPECT_EQ(Replies[1].Result, WebResult::Aborted);
}

TEST_F(WebClientTest, LoopbackOnlyRefusesOtherHostsAndRedirectsToThem) {
    WebClient::Instance().SetLoopbackOnly(true);
    Send({.Url = "http://backend.invalid/"});
    RunFrames();
    ASSERT_EQ(Replies.size(), 1u);
    EXPECT_THAT(Replies[0].Error, HasSubstr("connect"));

    // This address would reach the same machine, so only the switch can stop it.
    const TestServer target({.Body = "reached"});
    // Keeps the port, which follows the last colon, and changes only the host.
    const std::string disguised = "http://0.0.0.0" + target.Url().substr(target.Url().rfind(':'));
    const TestServer server({.Status = 302, .Headers = {{"Location", disguised}}});
    // The first server is on a loopback address and may answer; the switch has to apply again to
    // the address it redirects to.
    EXPECT_EQ(Fetch({.Url = server.Url()}).Result, WebResult::Error);
    EXPECT_TRUE(target.Requests().empty());
}

TEST_F(WebClientTest, WithoutItsLibraryEveryRequestThatWouldLeaveEndsAsAnError) {
    WebClient client("libpimlo-missing.so");
    std::vector<WebResponse> replies;
    const auto send = [&](std::string url) {
        client.Send({.Url = std::move(url)}, [&](const WebResponse& reply) { replies.push_back(reply); });
    };
    const TestServer server({.Body = "unheard"});
    send(server.Url());
    send(server.Url());
    // This client is not the shared instance, so the test polls it by hand.
    ASSERT_TRUE(RunUntil([&] {
        client.Poll();
        return client.InFlight() == 0;
    }));
    // Sent when the failure is already known, this request gets the same error, and the log still
    // holds one line for all three.
    send(server.Url());
    client.SetLoopbackOnly(true);
    // The loopback rule is applied before the library is needed, so this error speaks of the
    // connection and not of the library.
    send("http://backend.invalid/");
    client.Poll();

    ASSERT_EQ(replies.size(), 4u);
    for (const WebResponse& reply : std::span(replies).first(3)) {
        EXPECT_EQ(reply.Result, WebResult::Error);
        EXPECT_THAT(reply.Error, HasSubstr("libpimlo-missing.so"));
    }
    EXPECT_THAT(replies[3].Error, HasSubstr("connect")) << "refused as ever, with no library";
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(TakeLogged("could not be loaded"), 1);
}

// Read without the library, which is not loaded before the first request leaves: whatever is taken for this machine
// must be so for the library too. Refusing a loopback address in an odd form is the safe mistake.
TEST(WebAddressTest, OnlyPlainLoopbackAddressesArePrivateOverHttp) {
    const std::vector<std::pair<std::string, bool>> addresses{
        {"http://127.0.0.1/", true},
        {"http://127.0.0.1:8080/path?q=1#top", true},
        {"http://127.45.6.7", true},
        {"HTTP://localhost:80?x", true},
        {"http://[::1]:443/", true},
        {"http://localhost#part", true},
        {"https://anywhere.example/", true},
        {"http://example.com/", false},
        {"http://localhost@example.com/", false},
        {"http://127.0.0.1:80@example.com/", false},
        {"http://example.com@127.0.0.1/", false},
        {"http://127.0.0.1\\@example.com/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://localhost.example.com/", false},
        {"http://127.0.0.1:80:81/", false},
        {"http://127.0.0.1:/", false},
        {"http://127.0.0.1:8o/", false},
        {"http://127.0.0.01/", false},
        {"http://127.1/", false},
        {"http://0.0.0.0/", false},
        {"http://%6cocalhost/", false},
        {"http://[::1/", false},
        {"http://[::2]/", false},
        {"http://LOCALHOST/", false},
        {"ftp://127.0.0.1/", false},
        {"http:127.0.0.1/", false},
        {"127.0.0.1", false},
        {"", false},
    };
    for (const auto& [url, isPrivate] : addresses) {
        EXPECT_EQ(WebClient::IsPrivate(url), isPrivate) << url;
        // The check against libcurl matters only for plain addresses that were accepted.
        if (!isPrivate || url.starts_with("https")) continue;
        // The deleter frees the handle even when an ASSERT below leaves the test early.
        const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
        char* host = nullptr;
        ASSERT_EQ(curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0), CURLUE_OK) << url;
        ASSERT_EQ(curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0), CURLUE_OK) << url;
        // Copied so that curl's buffer can be freed at once, while the checks below still use the
        // name.
        const std::string named = host;
        curl_free(host);
        in_addr address{};
        // inet_pton takes only four decimal parts, so a name that merely starts with "127." does
        // not pass.
        EXPECT_TRUE(named == "localhost" || named == "[::1]" ||
                    (inet_pton(AF_INET, named.c_str(), &address) == 1 && named.starts_with("127.")))
            << url << " names " << named;
    }
}

}  // namespace
