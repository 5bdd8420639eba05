/*
 * Sends commands over HTTP to a sandbox backend and checks what the caller hears of good, bad,
 * slow and missing replies. The fixture points the settings at the sandbox and gives them its
 * signing constant; a test then scripts a fault or changes a setting before it sends. Reports are
 * collected in a list, so a command that answers twice fails as surely as one that never answers.
 * Bad replies must also leave the save untouched.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/text/Unicode.h"
#include "framework/records/VelmoraSettings.h"
#include "sandbox/Cryptography.h"
#include "sandbox/Site.h"
#include "sdk/commands/BackendInitializationResponseData.h"
#include "sdk/commands/GameCommandManager.h"
#include "sdk/commands/ServerCommandManager.h"
#include "support/SdkTest.h"
#include "support/TestServer.h"

namespace {

using Sandbox::Backend;
using Sandbox::Fault;
using Result = GameCommandResult<BackendInitializationResponseData>;
using Texts = std::vector<std::string>;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

class CommandTest : public SdkTest {
protected:
    CommandTest() {
        VelmoraSettings::Instance().BackendURL = Site.Http.Url() + Backend::kPath;
        // The client signs with this constant and the sandbox checks it, so the two must match or
        // every command is refused.
        VelmoraSettings::Instance().SecretHashCode = Backend::kSigningConstant;
    }

    CommandResultDelegate Recorder() {
        // Clearing here means that each new recorder starts an empty list. Two recorders in use at
        // once would share it.
        Reports.clear();
        return [this](const std::any& response, RequestResultType status, const std::string& error) {
            // Status and text must agree: an empty text goes with success, any other with an
            // error.
            EXPECT_EQ(status, error.empty() ? RequestResultType::Success : RequestResultType::Error);
            Reports.push_back(error);
            Response = ResponseAs<Result>(response);
        };
    }

    void Send() { Runner.RunCommand("Initialize", ToJsonValue(JsonObject()), ComObject::ParseAs<Result>, Recorder()); }

    /// All that a command reports, up to well after its time-out.
    Texts Outcome() {
        Send();
        AwaitReplies();
        RunFor(10);
        return Reports;
    }

    Sandbox::Site Site;
    ServerCommandManager& Runner = ServerCommandManager::Instance();
    Texts Reports;
    std::shared_ptr<Result> Response;
};

TEST_F(CommandTest, TheSandboxAcceptsOurSignatureAndNoOther) {
    EXPECT_THAT(Outcome(), ElementsAre(""));
    EXPECT_EQ(Response->response->Account->UserId, 1);

    // Another constant gives another hash, and the refusal comes back as a 102 with the server's
    // own words.
    VelmoraSettings::Instance().SecretHashCode = "another constant";
    EXPECT_THAT(Outcome(), ElementsAre("102:Wrong hash"));
}

TEST_F(CommandTest, EachBadReplyGivesItsCodeOnceAndLeavesTheSave) {
    // This is the right hash for the reply "{}" but in upper case. Its refusal below shows that
    // the comparison heeds the case.
    const std::string upperCaseHash = Unicode::ToUpper(Sandbox::Sha256(std::string("{}") + Backend::kSigningConstant));
    // The first server message loses its "Error: " and its inner colons, so that the one colon
    // left parts the code from the text. The rest cover a wrong or absent hash, a body that isn't
    // JSON or UTF-8, fields of the wrong type, nesting 100,000 deep and an empty body.
    const std::pair<Fault, const char*> cases[] = {
        {Fault::Answer(200, R"({"error":"Error: no: such: game","hash":"x"})"), "102:no such game"},
        {Fault::Answer(500, R"({"error":"down"})"), "102:down"},
        {Fault::Answer(200, R"({"data":"{}","hash":")" + upperCaseHash + "\"}"), "103:Access Forbidden"},
        {Fault::Answer(200, "{}"), "103:Access Forbidden"},
        {Fault::Answer(404, "<html>"), "106:"},
        {Fault::Answer(200, "{\"data\":\"\xFF\"}"), "106:"},
        {Fault::Answer(200, R"({"data":{}})"), "106:"},
        {Fault::Answer(200, std::string(100'000, '[')), "106:"},
        {Fault::Answer(Backend::Signed(R"({"response":{"account":[]}})")), "106:"},
        {Fault::Answer(200, ""), "112: Networking error"},
    };
    const std::string before = ToJson(Save());
    for (const auto& [fault, error] : cases) {
        Site.Http.Script(Backend::kPath, fault);
        // The list must hold exactly one report. Its beginning is compared because the details
        // after the code may vary.
        EXPECT_THAT(Outcome(), ElementsAre(StartsWith(error))) << fault.Substitute.Body.substr(0, 40);
    }
    EXPECT_EQ(ToJson(Save()), before);
}

TEST_F(CommandTest, BrokenTransfersGiveTheirCodes) {
    // A body that breaks off counts as malformed, one that never ends is stopped for its size, and
    // a refused connection gives the same code as an empty reply.
    const TestServer cut({.Body = Backend::Signed("{}").Body, .How = ServedReply::Delivery::Cut});
    const TestServer endless({.Body = std::string(10'000, ' '), .How = ServedReply::Delivery::Endless});
    for (const auto& [url, error] : {std::pair{cut.Url(), "106:Malformed"},
                                     {endless.Url(), "106:The reply is too large"},
                                     {TestServer::RefusingUrl(), "112: Networking error"}}) {
        VelmoraSettings::Instance().BackendURL = url;
        EXPECT_THAT(Outcome(), ElementsAre(StartsWith(error)));
    }
}

TEST_F(CommandTest, SilenceTimesOutAfterEightSecondsAtLeastAndEndsTheTransfer) {
    // One second is below the floor of eight, so the floor applies.
    Registry().Config->BackendRequestTimeout = 1;
    Site.Http.Script(Backend::kPath, Fault::Hold());
    Send();
    // Waiting until the server has the request makes sure that the reply is what is missing.
    ASSERT_TRUE(RunUntil([&] { return !Site.Http.Requests().empty(); }));
    // The time already spent waiting is subtracted, so the silence is checked at 7.9 seconds and
    // the time-out at 8.2.
    RunFor(7.9 - Time::Now());
    EXPECT_TRUE(Reports.empty());
    RunFor(0.3);
    EXPECT_THAT(Reports, ElementsAre("105:Timeout on Initialize"));
    EXPECT_EQ(WebClient::Instance().InFlight(), 0u);
}

TEST_F(CommandTest, OneCommandRunsAtATimeUntilItIsAborted) {
    // The held reply keeps the first command running while others are tried.
    Site.Http.Script(Backend::kPath, Fault::Hold());
    Send();
    EXPECT_THAT([&] { Runner.RunCommand("Sync", {}, nullptr, nullptr); },
                ThrowsMessage<std::logic_error>("Command Initialize already running"));
    // Saving to the server is a command too, so it is refused by a guard with a message of its
    // own.
    EXPECT_THAT([] { Sdk().SaveGame(true); }, ThrowsMessage<std::logic_error>("Command already running"));

    Runner.AbortCurrentCommand();
    EXPECT_FALSE(Runner.IsCommandRunning());
    // Ten seconds go past the time-out, which must not add a second report after the abort.
    RunFor(10);
    EXPECT_THAT(Reports, ElementsAre("Command Aborted"));
    EXPECT_EQ(WebClient::Instance().InFlight(), 0u);
}

TEST_F(CommandTest, AnEmptyChunkAbortsAndTheRoutineSendsTheSameEnvelope) {
    // Builds the command without the runner, so the test can feed it data by hand and start its
    // routine itself.
    const auto make = [&] {
        return std::make_shared<ComObject>("Initialize", ToJsonValue(JsonObject()), ComObject::ParseAs<Result>,
                                           Recorder());
    };
    const auto aborted = make();
    // False tells the transfer to stop. The completion that still follows must not replace the
    // report about the empty buffer.
    EXPECT_FALSE(aborted->ReceiveData(""));
    aborted->CompleteContent();
    RunFrames(3);
    EXPECT_THAT(Reports, ElementsAre("Data download failed with an empty received buffer"));

    const auto plain = make();
    Routines::Start(Scene::Root(), plain->ExecuteWebRequest());
    AwaitReplies();
    EXPECT_THAT(Reports, ElementsAre(""));
}

TEST_F(CommandTest, SyncSendsTheWholeSaveAndTheCallerHearsNothing) {
    Sdk().SaveGame(true);
    AwaitReplies();
    const auto sent = FromJson<CommandJSONParams>(Site.Http.Requests().at(0).Body);
    EXPECT_EQ(sent.Command, "Sync");
    // The save travels as JSON text inside the envelope. Comparing it after the reply also shows
    // that the reply changed nothing in the save.
    EXPECT_EQ(sent.Data, ToJson(Save()));
    EXPECT_TRUE(Save().NotifId);
    EXPECT_EQ(TakeLogged("aborted"), 0);
    EXPECT_EQ(Save().Stamp.Value(), 0);
}

}  // namespace
