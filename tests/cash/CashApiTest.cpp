/*
 * Sends requests of the cash API to a sandbox site and checks what arrives there and what the
 * callers are told. A test scripts the site's answers, posts a request, lets the client settle and
 * then reads the collected codes and the site's record of requests. Other tests call the
 * encryption, the response records or the form builder directly, without sending anything. Replies
 * need a parser registered under their API name before they can succeed, which several tests do
 * for themselves.
 */
#include "cash/ClientTest.h"
#include "cash/net/AESUtils.h"
#include "cash/net/ChargeResponses.h"
#include "cash/net/Requests.h"
#include "cash/net/ResponseParser.h"
#include "cash/util/ServerTimeTool.h"
#include "engine/crypto/Crypto.h"
#include "engine/text/Format.h"
#include "sandbox/Cryptography.h"

using namespace NetWork;
using Sandbox::CashApi;
using Sandbox::Fault;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// 32 bytes make a 256-bit AES key.
const std::string kAesKey(32, 'k');

class CashApiTest : public ClientTest {
protected:
    // The callback keeps a pointer to the fixture, so a request must be finished before its test
    // ends. Codes grows with each report, while LastError holds just the latest.
    HttpRequest::delegate_OnResult Collect() {
        return [this](const Response& reply) {
            Codes.push_back(reply.code);
            LastError = reply.error;
        };
    }

    /// A request that the sandbox answers with `body`.
    std::shared_ptr<HttpRequest> Answered(const std::string& api, const std::string& body, int times = 1) {
        // The answer is scripted here but nothing is sent, which leaves the caller free to set up
        // the request before posting it.
        Site.Http.Script("/api/" + api, Fault::Answer(200, body), times);
        return std::make_shared<HttpRequest>(api, Collect());
    }

    static void RegisterParser(const std::string& api) {
        ResponseParser::responseParsers()[api] = [](const std::string&, const std::string& text) {
            return std::make_unique<Response>(Response::ToObject<Response>(text));
        };
    }

    std::vector<int> Codes;
    std::string LastError;
};

TEST_F(CashApiTest, AGoodReplyStillFailsBecauseNoParserIsRegistered) {
    std::make_shared<ChargeCreateRequest>("", "pay pal&=é", 500, Collect())->Post();
    // Posted before a frame has run for the first request, this one leaves neither a code nor an
    // order.
    std::make_shared<ChargeCreateRequest>("", "dropped", 1, Collect())->Post();
    Settle();

    EXPECT_THAT(Codes, ElementsAre(HttpRespCode::SerializeFail));
    EXPECT_THAT(LastError, HasSubstr("charge/create/")) << "the caller is told which request failed";
    ASSERT_EQ(Site.Orders.All().size(), 1u) << "The sandbox opens an order only for a good signature";
    // The characters & and = would split a form field if they were not encoded, and the signature
    // would then fail.
    EXPECT_EQ(Site.Orders.All()[0].Channel, "pay pal&=é");
    EXPECT_EQ(Site.Http.Requests().at(0).Headers.at("AppPlatform"), "Android");
    // The signing key must not turn up in the log.
    EXPECT_EQ(TakeLogged(CashApi::kAuthKey), 0);
}

TEST_F(CashApiTest, ACommitIsTriedFiveTimesWithOneTimestampAndReportedOnce) {
    Site.Http.Script(CashApi::kCommitPath, Fault::CutOff(), 4);
    // Four cut-offs and this 503 use up the five attempts. One code is reported, and it is that of
    // the last answer.
    Site.Http.Script(CashApi::kCommitPath, Fault::Answer(503, "busy"));
    std::make_shared<ChargeWebviewCommitRequest>("7", "", "", Collect())->Post();
    // Time passes between the first post and the later attempts, so equal fields at both ends show
    // that the timestamp and signature were made once.
    TestClock().Advance(5);
    Settle();

    EXPECT_THAT(Codes, ElementsAre(HttpRespCode::HttpKitError));
    const auto attempts = Site.Http.Requests();
    ASSERT_EQ(attempts.size(), 5u);
    EXPECT_EQ(attempts.front().Fields, attempts.back().Fields);
    EXPECT_THAT(attempts[0].Fields,
                ElementsAre(testing::Key("order_id"), testing::Key("signature"), testing::Key("timestamp")));
}

TEST_F(CashApiTest, ATimestampPast2038IsSentWhole) {
    // This is above 2147483647, the largest signed 32-bit number, so a narrower type on the way
    // would change it.
    ServerTimeTool::Set(2'200'000'000);
    std::make_shared<ChargeWebviewCommitRequest>("7", "", "", Collect())->Post();
    Settle();
    EXPECT_EQ(Site.Http.Requests().at(0).Fields.at("timestamp"), "2200000000");
}

TEST_F(CashApiTest, SilenceIsReportedAtEveryAttemptByHowItEnded) {
    Site.Http.Script("/api/kyc/reward", Fault::Hold());
    Site.Http.Script("/api/kyc/reward", Fault::CutOff());
    Site.Http.Script("/api/kyc/reward", Fault::Answer(200, ""));
    std::make_shared<KYCOptionalGetRewardRequest>("1", Collect())->Post();
    // The clock may move only after the request has reached the site. Settle skips time just when
    // nothing is in flight, so a held request has to be timed out by hand.
    ASSERT_TRUE(RunUntil([&] { return !Site.Http.Requests().empty(); }));
    TestClock().Advance(HttpRequest::defTimeOut);
    Settle();
    EXPECT_THAT(Codes, ElementsAre(HttpRespCode::TimedOut, HttpRespCode::Error, HttpRespCode::UnZipFail));
}

TEST_F(CashApiTest, EachCodeIsReportedAndRetriedAsItsKindAsks) {
    struct Case {
        const char* Api;
        int Code;
        size_t Reports, Attempts;
    };
    // Codes 1129 and 1128 are silent, but game/start does report 1128. Code 100003 is tried again
    // and reported at both attempts, except for client/report, which stays silent and is sent
    // once.
    const Case cases[] = {
        {"a", 0, 1, 1},
        {"b", 1000, 1, 1},
        {"c", 1099, 1, 1},
        {"d", 1203, 1, 1},
        {"e", 1129, 0, 1},
        {"f", 1128, 0, 1},
        {"game/start", 1128, 1, 1},
        {"g", 100003, 2, 2},
        {"h", 4242, 1, 1},
        {"client/report", 100003, 0, 1},
    };
    for (const Case& c : cases) {
        Codes.clear();
        RegisterParser(c.Api);
        // Doubled braces come out single, so the first row gives {"code":0}. The answer is
        // scripted twice to cover a second attempt.
        const auto request = Answered(c.Api, Format(R"({{"code":{0}}})", c.Code), 2);
        request->repeat = 2;
        request->Post();
        Settle();
        // Parentheses build Reports copies of Code: 2 and 100003 give two entries of 100003, and 0
        // gives an empty list.
        EXPECT_EQ(Codes, std::vector(c.Reports, c.Code)) << c.Api;
        EXPECT_EQ(Site.Http.Requests(std::string("/api/") + c.Api).size(), c.Attempts) << c.Api;
    }
    EXPECT_EQ(TakeLogged("签名错误：code=1099 api=c"), 1);
}

TEST_F(CashApiTest, AFileMakesTheFormMultipartAndAQueryIsSignedToo) {
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once. The line break and dashes resemble a multipart boundary, and 0xff is not valid
    // UTF-8.
    const std::string file("\0\r\n--\xff", 6);
    const auto upload = Answered("upload", "{}");
    upload->AddLoginParams("me");
    upload->AddFile(file);
    upload->Post();
    const auto query = Answered("query", "{}");
    // An ampersand, a space and a plus each change meaning in a query unless they are encoded.
    query->AddParam("name", "a&b c+");
    query->Get();
    Settle();

    const Sandbox::Request sent = Site.Http.Requests("/api/upload").at(0);
    EXPECT_THAT(sent.Headers.at("Content-Type"), HasSubstr("multipart/form-data"));
    EXPECT_EQ(sent.Files.at("file"), file);
    EXPECT_EQ(sent.Field("language"), "English");
    EXPECT_TRUE(CashApi::IsSigned(sent));
    EXPECT_EQ(Site.Http.Requests("/api/query").at(0).Method, "GET");
    EXPECT_TRUE(CashApi::IsSigned(Site.Http.Requests("/api/query").at(0)));
}

TEST_F(CashApiTest, EncryptsABodyAndInflatesAReplyWhenAsked) {
    FunctionDefine::Instance()->isOpenMessageEncrypt = true;
    FunctionDefine::Instance()->messageEncryptKey = kAesKey;
    RegisterParser("secret");
    const auto request = Answered("secret", HelperFuncs::ZipCompress(R"({"code":1200})"));
    request->UseEncrypt();
    request->UseGZipCompress();
    // A fixed timestamp makes both signatures below predictable.
    request->SetNotUpdateTimestamp(77);
    request->Post();
    Settle();
    EXPECT_THAT(Codes, ElementsAre(HttpRespCode::Black));

    const auto body = FromJson<JsonObject>(Site.Http.Requests().at(0).Body);
    const std::string encrypted = body.Find("encrypted")->Reader().AsString();
    // There are two signatures. This outer one covers the encrypted text and the timestamp, and
    // the one inside the plain text covers the original fields. Both hash the name=value pairs,
    // joined by & in order of name, with the key at the end.
    EXPECT_EQ(body.Find("signature")->Reader().AsString(),
              Sandbox::Sha1("encrypted=" + encrypted + "&timestamp=77" + CashApi::kAuthKey));
    // The receiver takes any IV, and drops the first block.
    const std::string plain =
        Crypto::Aes{kAesKey, std::string(16, 0)}.Decrypt(Crypto::FromBase64(HelperFuncs::ZipDecompress(encrypted)));
    // In CBC mode a wrong IV spoils the first 16 bytes and no others, so the JSON begins right
    // after them.
    EXPECT_EQ(plain.substr(16), R"({"gz_compress":"1","timestamp":"77","signature":")" +
                                    Sandbox::Sha1(std::string("gz_compress=1&timestamp=77") + CashApi::kAuthKey) +
                                    "\"}");
}

TEST_F(CashApiTest, AesWithAnIvInClearComesBackAndBadInputFails) {
    const std::string cipher = AESUtils::AesEncrypt2(kAesKey, "héllo");
    // A fresh IV for each call makes two encryptions of one text differ.
    EXPECT_NE(cipher, AESUtils::AesEncrypt2(kAesKey, "héllo"));
    EXPECT_EQ(AESUtils::AesDecrypt2(kAesKey, cipher), "héllo");
    EXPECT_EQ(AESUtils::AESDecrypt(kAesKey, cipher), "héllo");
    // The padding is kept here: "héllo" takes 6 bytes in UTF-8, so 10 bytes of value 10 fill the
    // block of 16.
    EXPECT_EQ(AESUtils::AESDecryptBytes(kAesKey, cipher), "héllo" + std::string(10, 10));

    // AES takes keys of 16, 24 or 32 bytes, and this one has 10.
    EXPECT_EQ(AESUtils::AESEncrypt("ten chars.", "x"), std::nullopt);
    // "AAAA" decodes to 3 bytes, less than one block. This function answers with nullopt where
    // AesDecrypt2 throws.
    EXPECT_EQ(AESUtils::AESDecrypt(kAesKey, "AAAA"), std::nullopt);
    EXPECT_THROW(AESUtils::AesDecrypt2(kAesKey, "AAAA"), CryptoError);
}

TEST_F(CashApiTest, ReadsNestedRecordsByTheirFieldNames) {
    const auto mall = Response::ToObject<ChargeMallResponse>(
        R"({"code":0,"time":9,"data":{"list":[{"id":5,"posision":2,"first_buy":1,"extra_items":{"2":500,"pack_id":3.9}}]}})");
    const ChargeMallResponse::Commodity& pack = mall.DataOf<ChargeMallResponse>()->list.at(0);
    // Item "2" is the 500 diamonds, cash is absent and counts as 0, and a pack_id of 3.9 is cut
    // down to 3.
    EXPECT_EQ(std::tuple(pack.posision, pack.IsFirstBuy(), pack.RewardDiamond(), pack.RewardCash(), pack.PackId()),
              std::tuple(2, true, 500., 0., 3));
    EXPECT_EQ(Response::ToObject<ChargeMallResponse>(mall.ToJson()).data.value().list.at(0).id, 5);

    const auto channels =
        Response::ToObject<ChargeChannelPayCResponse>(R"({"data":{"channel_list":{"z":[],"a":["x"]}}})");
    // The channels keep the order of the JSON, so z comes before a, and an empty list still makes
    // a channel.
    EXPECT_EQ(channels.ToChargeChannels().at(0).name, "z");

    auto credit =
        Response::ToObject<ChargeFormCommitResponse>(R"({"data":{"order_id":"cash_app_12","error_code":400}})");
    // The name ends at the last underscore, not the first.
    EXPECT_EQ(credit.data->ChannelName(), "cash_app");
    EXPECT_EQ(credit.data->ErrorEx(), "Fail");

    const auto broken = Response::ToObject<ChargeMallResponse>(R"({"data":{"list":7}})");
    // A field of the wrong kind does not throw: the record comes back with a failure code and no
    // data.
    EXPECT_EQ(broken.code, HttpRespCode::SerializeFail);
    EXPECT_EQ(broken.DataOf<ChargeMallResponse>(), nullptr);
}

TEST_F(CashApiTest, RiskEndsAtItsTimeAndDeviceDetailsAreAddedOnce) {
    CraeteOrderPayCResponse::Data order{{"risk_control", ServerTimeTool::ServerTimeSpanSecondsInt32() + 10}};
    EXPECT_TRUE(order.IsInRisk());
    TestClock().Advance(11);
    EXPECT_FALSE(order.IsInRisk());

    EXPECT_THAT(order.GetExtraParamJson(), HasSubstr(R"("device_model":"Test phone","mobile_uid":0)"));
    // The first call used up the device details, so a second one gives empty text.
    EXPECT_EQ(order.GetExtraParamJson(), "");
}

TEST_F(CashApiTest, AParserThatThrowsOrGivesNothingFailsItsReply) {
    auto& parsers = ResponseParser::responseParsers();
    parsers["throws"] = [](auto&&...) -> std::unique_ptr<Response> { throw std::runtime_error("no"); };
    parsers["mute"] = [](auto&&...) { return nullptr; };
    Answered("throws", "{}")->Post();
    Settle();
    // Checked before the next request, whose own report would replace LastError.
    EXPECT_EQ(LastError, "[throws]: error=no, json={}");
    Answered("mute", "{}")->Post();
    Settle();
    // A parser that throws and one that returns null are told apart by their codes.
    EXPECT_THAT(Codes, ElementsAre(100000, 100003));
}

TEST_F(CashApiTest, APlainFormLeavesOutWhatIsNeitherIntegerNorTextAndSignsTheRest) {
    HttpRequest request("form", nullptr);
    request.AddParam("name", "Ada");
    request.AddParam("amount", 4.99);
    request.SetNotUpdateTimestamp(7);
    const std::vector<WebFormField> form = request.GenWWWForm();

    EXPECT_EQ(TakeLogged("Wrong WWWForm Field key=amount"), 1);
    // The three fields are name, timestamp and signature. The double is logged and dropped before
    // signing, so the hash does not mention amount.
    ASSERT_EQ(form.size(), 3u);
    EXPECT_EQ(form[2].Value, Sandbox::Sha1(Format("name=Ada&timestamp=7{0}", CashApi::kAuthKey)));
}

TEST_F(CashApiTest, ARequestCanWaitOnANodeOfItsOwn) {
    const auto request = Answered("a", "{}");
    request->waitParentEx = Scene::Root().AddChild("Panel");
    request->Post();
    // The indicator's element is named after the node it waits on, and it is there as soon as Post
    // returns, before a frame runs.
    const Node* cell = request->waitParentEx->FindChild("Waitting_Panel");
    ASSERT_TRUE(cell && cell->IsActive());
    Settle();
}

TEST_F(CashApiTest, TheRequestsThatNoScreenSendsArriveSignedAndAreTriedAsOftenAsTheyAsk) {
    const std::tuple<std::shared_ptr<HttpRequest>, const char*, size_t> cases[] = {
        {std::make_shared<ChargeMallRequest>(nullptr), "charge/mall", 1},
        {std::make_shared<CraeteOrderPayCRequest>("paypal", 5, 0, nullptr), "payment/order", 1},
        {std::make_shared<QueryOrderPayCRequest>("12", nullptr), "payment/query", 3},
        {std::make_shared<KYCCompleteRequest>("basic", 2, nullptr), "kyc/submit", 1},
        {std::make_shared<KYCOptionalGetRewardRequest>("basic", nullptr), "kyc/reward", 3},
    };
    for (const auto& [request, api, attempts] : cases) {
        const std::string path = Format("/api/{0}", api);
        // Five answers are more than the three attempts of the most persistent request, so the
        // count is set by the request and not by the script.
        Site.Http.Script(path, Fault::Answer(500, ""), 5);
        request->Post();
        Settle();
        const auto sent = Site.Http.Requests(path);
        ASSERT_EQ(sent.size(), attempts) << api;
        EXPECT_TRUE(CashApi::IsSigned(sent.back())) << api;
    }
}

}  // namespace
