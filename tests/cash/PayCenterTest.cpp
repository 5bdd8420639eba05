/*
 * Sends payment-centre requests to a sandbox server and checks both what arrived there and what
 * the caller was told. A test builds a request, sends it and calls Settle; the callback from
 * Collect appends the reply text to Replies, and LastReply parses the newest one. Faults are
 * scripted on the sandbox by path, and must be set before the request they are meant for. Some
 * tests then read the sandbox's recorded requests and orders, so a lost, repeated or altered
 * request shows up.
 */
#include <set>

#include "cash/AESTool.h"
#include "cash/ClientTest.h"
#include "cash/WebViewParams.h"
#include "cash/paycenter/Requests.h"
#include "cash/paycenter/Responses.h"

using namespace NetWorkPayC;
using Sandbox::Fault;
using Sandbox::PayCenter;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

namespace {

constexpr const char* kCardNumber = "4242424242424242";

class PayCenterTest : public ClientTest {
protected:
    // Builds the request without sending it, so that a test can still add parameters or change the
    // body format before Post.
    template <class Request = LaunchPaypalRequest>
    std::shared_ptr<Request> NewLaunch(double amount = 1, const std::string& orderId = "order") {
        auto request = std::make_shared<Request>(Collect());
        request->SetWaitName("Test");
        request->AddParam("app_order_id", orderId);
        request->AddParam("amount", amount);
        request->AddParam("callback_url", "http://");
        request->AddParam("currency", "USD");
        return request;
    }

    void PostCard() {
        const auto request = NewLaunch<LaunchCreditCardRequest>();
        request->AddParam("card_number", kCardNumber);
        // The sandbox accepts "x" for these fields, so only the card number has a realistic value.
        for (const char* key : {"cvc", "year", "month", "first_name", "last_name", "email"})
            request->AddParam(key, "x");
        request->Post();
        Settle();
    }

    PayCenterRequest::delegate_OnResult Collect() {
        return [this](const std::string& text) { Replies.push_back(text); };
    }

    template <class Reply = LaunchPaypalResponse>
    Reply LastReply() const {
        // With no reply yet, the index wraps to a huge number and at() throws, where back() would
        // be undefined behaviour.
        return PayCenterResponse::ToObject<Reply>(Replies.at(Replies.size() - 1));
    }

    std::vector<std::string> Replies;
};

TEST_F(PayCenterTest, SendsAndSignsAmountsAsDollarsWithoutTrailingZeros) {
    // 4.99f widens to about 4.98999977 as a double, so the request has to round before it writes
    // "4.99". A reply that has not failed shows that the signature covers the same text.
    const std::pair<double, const char*> cases[] = {
        {4.99f, "4.99"}, {4.9f, "4.9"}, {5, "5"}, {100, "100"}, {2.99f, "2.99"}};
    for (const auto& [amount, text] : cases) {
        NewLaunch(amount)->Post();
        Settle();
        const Sandbox::Request sent = Site.Http.Requests().back();
        EXPECT_EQ(sent.Field("amount"), text);
        EXPECT_EQ(sent.Headers.at("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_FALSE(LastReply().IsFailed()) << Replies.back();
    }
}

TEST_F(PayCenterTest, AwkwardValuesArriveIntactAndSignedInFormsAndQueries) {
    // Each character here can be damaged on the way: & and = split a form, + decodes to a space,
    // %41 to "A", # ends a query, and é takes two bytes.
    const std::string awkward = "a&b=c +%41#?/é\n";
    NewLaunch(1, awkward)->Post();
    Settle();
    EXPECT_EQ(LastReply().data.value().app_order_id, awkward);

    // The first order's number is read before this reply is added; Get then carries the same text
    // in the query and not in a body.
    const auto query = std::make_shared<QueryOrderRequest>(LastReply().data->order_no, Collect());
    query->AddParam("remark", awkward);
    query->Get();
    Settle();
    EXPECT_EQ(Site.Http.Requests().back().Field("remark"), awkward);
    EXPECT_EQ(LastReply<QueryOrderResponse>().data.value().status, QueryOrderState::Paying);
}

TEST_F(PayCenterTest, TheSandboxRefusesAnotherSecret) {
    // Only the client's secret changes; the sandbox goes on checking with its own.
    FunctionDefine::Instance()->payCenterAppSecret = "another";
    NewLaunch()->Post();
    Settle();
    EXPECT_EQ(LastReply().ErrorString(), "error_code=401,error_msg=Wrong signature");
    EXPECT_EQ(LastReply().ErrorStringToUser(), "Wrong signature");
}

TEST_F(PayCenterTest, RetriesSilenceFiveTimesWithOneNonceAndThenGivesUpWithoutAWord) {
    ExpectsIndicator = true;
    // A repeated nonce marks the five attempts as one request, while each attempt has a fresh
    // timestamp and so a fresh signature. Just five cuts are scripted: a sixth attempt would be
    // answered and leave a reply.
    Site.Http.Script(PayCenter::kPaypalPath, Fault::CutOff(), 5);
    NewLaunch()->Post();
    Settle();

    std::set<std::string> nonces, timestamps, signatures;
    for (const Sandbox::Request& attempt : Site.Http.Requests()) {
        nonces.insert(attempt.Field("nonce"));
        timestamps.insert(attempt.Field("timestamp"));
        signatures.insert(attempt.Field("signature"));
    }
    EXPECT_THAT(nonces, testing::ElementsAre(MatchesRegex("[a-z0-9]{16}")));
    EXPECT_EQ(timestamps.size(), 5u);
    EXPECT_EQ(signatures.size(), 5u);
    EXPECT_TRUE(Replies.empty());

    NewLaunch()->Post();
    Settle();
    EXPECT_EQ(Replies.size(), 1u);
    EXPECT_FALSE(nonces.contains(Site.Http.Requests().back().Field("nonce")));
}

TEST_F(PayCenterTest, ASlowAnswerTimesOutAndASecondRequestMeanwhileIsDropped) {
    Site.Http.Script(PayCenter::kPaypalPath, Fault::Hold());
    NewLaunch(1, "first")->Post();
    // The first request must have reached the server before the clock jumps, or it would not be
    // the one that times out.
    ASSERT_TRUE(RunUntil([&] { return Site.Http.Requests().size() == 1; }));
    NewLaunch(1, "second")->Post();
    TestClock().Advance(PayCenterRequest::defTimeOut);
    Settle();

    EXPECT_EQ(TakeLogged("result=TimedOut"), 1);
    EXPECT_EQ(Replies.size(), 1u);
    // These are the held request and its retry. The one posted meanwhile adds no request, reply or
    // order.
    EXPECT_EQ(Site.Http.Requests().size(), 2u);
    EXPECT_EQ(Site.Orders.All().size(), 1u);
}

TEST_F(PayCenterTest, AnErrorStatusIsReportedOnceAsValidJson) {
    // The body holds a quote, a backslash, a newline and a byte that is not valid UTF-8, which
    // would break the JSON if copied in as they are. Unlike a cut connection, an error status does
    // reach the caller.
    Site.Http.Script(PayCenter::kQueryPath, Fault::Answer(500, "say \"no\"\\\n\xff"));
    std::make_shared<QueryOrderRequest>("1", Collect())->Get();
    Settle();

    ASSERT_EQ(Replies.size(), 1u);
    EXPECT_THAT(Replies[0],
                testing::StartsWith(R"({"info":"","status":0,"error":{"error_code":0,"error_msg":"Request )"));
    EXPECT_THAT(LastReply().ErrorString(), HasSubstr("Status Code: 500-Internal Server Error, Text: say \"no\"\\\n"));
    EXPECT_EQ(LastReply().ErrorStringToUser(), "Charge Failed");
}

TEST_F(PayCenterTest, OnlyAnAcceptedReplyWithOrderStatusThreeIsPaid) {
    const auto read = PayCenterResponse::ToObjectOrFailure<QueryOrderResponse>;
    EXPECT_TRUE(read(R"({"status":1,"unknown":[],"data":{"status":3}})").IsPaid());
    EXPECT_FALSE(read(R"({"status":1,"data":{"status":4}})").IsPaid());
    // Neither a missing or null data, nor a status given as text, nor any outer status but 1 may
    // pass for a payment.
    for (const char* text : {"", "<html>", "null", "[]", "{}", R"({"status":1})", R"({"status":1,"data":null})",
                             R"({"status":1,"data":{"status":"3"}})", R"({"status":2,"data":{"status":3}})"}) {
        EXPECT_TRUE(read(text).IsFailed() && !read(text).IsPaid()) << text;
    }
}

TEST_F(PayCenterTest, CardDataFollowsNoRedirectAndIsNeverSentInTheClear) {
    // A 307 asks the client to repeat the POST with its body, which would hand the card data to
    // the new address.
    Site.Http.Script(PayCenter::kCardPath, Fault::Answer(Sandbox::Reply::Redirect(307, "/elsewhere")));
    PostCard();
    EXPECT_TRUE(Site.Http.Requests("/elsewhere").empty());
    EXPECT_TRUE(LastReply().IsFailed());

    for (const char* url : {"http://pay.invalid", "http://127.0.0.1.pay.invalid", "http://127.0.0.1@pay.invalid"}) {
        Relaunch();
        Install(url);
        PostCard();
        EXPECT_THAT(LastReply().ErrorString(), HasSubstr("only over HTTPS")) << url;
    }
    EXPECT_EQ(Replies.size(), 4u);
}

TEST_F(PayCenterTest, ACardNumberThatTheServerQuotesStaysOutOfTheLog) {
    for (const int status : {200, 500}) {
        Site.Http.Script(PayCenter::kCardPath,
                         Fault::Answer(status, std::string(R"({"info":"Bad )") + kCardNumber + "\"}"));
        PostCard();
        EXPECT_TRUE(LastReply().IsFailed());
    }
    EXPECT_EQ(TakeLogged(kCardNumber), 0);
    // Both failures were logged, so the zero above does not come from an empty log.
    EXPECT_EQ(TakeLogged("payments/credit_card"), 2);
}

TEST_F(PayCenterTest, DeciphersPageScriptsAndSkipsThoseThatItCannot) {
    PostCard();
    auto data = LastReply<LaunchCreditCardResponse>().data.value();
    const std::string good = data.helpers.at(0).content;
    const std::string iv(16, 'i');
    const AESTool tool{PayCenter::kAppSecret, iv, Crypto::CipherMode::Cbc, Crypto::Padding::Pkcs7};
    // Script content is an IV and a ciphertext joined by "#". The first entry has no address, the
    // second too many parts, the third three bytes where AES needs blocks of 16, and the fourth
    // deciphers to text that is not Base64. Of six entries, the good one and "later" remain.
    data.helpers.insert(data.helpers.begin(), {{"", good},
                                               {"/checkout", "a#b#c"},
                                               {"/checkout", iv + "#AAAA"},
                                               {"/checkout", iv + "#" + tool.Encrypt("not * Base64")}});
    data.helpers.push_back({"/checkout", iv + "#" + tool.Encrypt(Crypto::ToBase64("later"))});

    WebViewParams params{.javascripts = data.HelperToJavaScript()};
    params.DeBase64JS();
    EXPECT_EQ(TakeLogged("the page script for /checkout"), 2);
    ASSERT_EQ(params.javascripts.size(), 2u);
    // Where several scripts could fit, the earlier one wins, so "later" is not returned.
    EXPECT_EQ(params.CheckEvaluateJavaScript(data.url)->script, Sandbox::Checkout::PageScript(Site.Orders.All().at(0)));
    EXPECT_EQ(params.CheckEvaluateJavaScript("https://elsewhere.invalid/"), nullptr);
}

TEST_F(PayCenterTest, AJsonBodyKeepsTypesAndLeavesOutBlankParameters) {
    const auto request = NewLaunch(4.99f);
    request->useRawData = true;
    request->AddParam("flag", true);
    request->AddParam("nothing", {});
    request->Post();
    Settle();

    // The blank member is logged as skipped; what counts is that the request still goes and its caller is answered.
    EXPECT_GE(TakeLogged("GenPostData"), 1);
    EXPECT_EQ(Replies.size(), 1u);
    const Sandbox::Request sent = Site.Http.Requests().at(0);
    EXPECT_EQ(sent.Headers.at("Content-Type"), "application/json");
    EXPECT_THAT(sent.Body, Not(HasSubstr("nothing")));
    // The amount and the flag stand without quotes, as a number and a boolean, and the signature
    // comes last.
    EXPECT_THAT(sent.Body, MatchesRegex(R"(.*"app_user_id":[0-9]+,.*"amount":4\.99,.*"flag":true,"timestamp":[0-9]+,)"
                                        R"("signature":"[0-9a-f]{32}"\})"));
}

}  // namespace
