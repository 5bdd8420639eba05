/*
 * Hands ready-made JSON replies straight to the reply handlers and checks what reaches the caller,
 * the save, the registry and the overlay. Replies with a number go through one typed helper, while
 * initialization and save syncing go through the server manager. Good replies are merged into the
 * save and survive a relaunch; failed or incomplete ones must leave it as it was.
 */
#include "scenes/OverlayTest.h"
#include "sdk/commands/BackendInitializationResponseData.h"
#include "sdk/commands/GameCommandManager.h"
#include "sdk/overlay/UpdatePopup.h"
#include "sdk/save/VelmoraServerManager.h"
#include "support/TestServer.h"

namespace {

using enum RequestResultType;
using Initialization = BackendInitializationResponseData;

class ReplyHandlersTest : public OverlayTest {
protected:
    /// What the caller hears of a reply to a command whose result is a number.
    std::string Answer(std::string_view data, RequestResultType status = Success, const std::string& error = "") {
        // The callback writes to this local, so the handler has to answer before it returns. A
        // missing response prints as "null", and an empty error text leaves a trailing space, as
        // in "5 Success ".
        std::string heard;
        const auto callback = [&](const std::any& response, RequestResultType result, const std::string& text) {
            heard = Format("{0} {1} {2}", ToJson(ResponseAs<int>(response)), NameOf(result), text);
        };
        GameCommandManager::OnGameCommandAnswerRecieved<int>(ComObject::ParseAs<GameCommandResult<int>>(data), status,
                                                             error, callback, "Count");
        return heard;
    }

    /// There is no store to start, so each attempt logs two errors.
    int TakeStoreStarts() {
        TakeLogged("Failed to init Store");
        return TakeLogged("Error loading inapp store");
    }

    VelmoraServerManager& Server = VelmoraServerManager::Instance();
};

TEST_F(ReplyHandlersTest, TheTypedHandlerUnwrapsAResultOrExplainsItsAbsence) {
    EXPECT_EQ(Answer(R"({"response":5})"), "5 Success ");
    // A reply without a result turns into an error even though the status said success.
    EXPECT_EQ(Answer("null"), "null Error Missing Response");
    // A failed status wins over a response that is present: the 5 is withheld from the caller.
    EXPECT_EQ(Answer(R"({"response":5})", Error, "105:late"), "null Error 105:late");
    EXPECT_EQ(TakeLogged("The command : Count failed with error : 105:late"), 1);
}

TEST_F(ReplyHandlersTest, ANewConfigurationPromptsForAnUpdateUnlessTheCommandSaidNotTo) {
    constexpr const char* kReply = R"({"config":{"gachaPrice":9,"minGameVersion":"2.0.0","lastestGameVersion":"2.0.0",
                                                 "updateUrl":"https://store.invalid/"}})";
    // The last argument asks for no update prompt and holds for one reply. The first answer below
    // therefore changes the configuration silently, and the same answer given again prompts.
    GameCommandManager::RunGameCommand<int>("Count", JsonObject(), nullptr, true);
    Answer(kReply);
    EXPECT_EQ(Registry().Config->GachaPrice, 9);
    EXPECT_FALSE(Overlay().UpdatePopup->IsLive());

    Answer(kReply);
    // The lowest version allowed is as high as the latest one, so the update is forced and the
    // popup can't be closed.
    EXPECT_TRUE(Overlay().UpdatePopup->IsLive() && !Overlay().UpdatePopup->IsClosable);
    EXPECT_EQ(TakeLogged("it will be forced ? True"), 1);
}

TEST_F(ReplyHandlersTest, TheReplyToInitializeBringsTheAccountTheSaveACouponAndThePromotion) {
    const TestServer pictures({.Body = Bitmap(4, 4).EncodePng()});
    // The placeholder in the address is replaced by the language of the save, which gives
    // "/promo_en.png" below.
    Registry().Config->CrossPromoImageUrl = pictures.Url("/promo_(LANG).png");
    int completions = 0;
    Server.InitializeBackend([&](const std::any&) { ++completions; });
    Server.InitializationCallback(ComObject::ParseAs<Initialization>(R"({"account":{"userId":8},
        "gameSave":{"stamp":3,"rdcStamp":99,"currencyAmount":40,"languageCode":"xx","gameSave":{"playIndex":6}},
        "coupon":{"rdcStamp":2,"couponValue":10}})"),
                                  Success, "");
    // The coupon adds its 10 to the 40 coins of the reply, and its stamp 2 ends up in the save
    // instead of the 99. The language "xx" is not taken over; "en" stays.
    EXPECT_EQ(
        Format("{0} {1} {2} {3} {4} {5}", Registry().Account.UserId, Save().Stamp.Value(), Save().RDCStamp.Value(),
               Save().CurrencyAmount.Value(), *Save().LanguageCode, Saves().Progress().PlayIndex),
        "8 3 2 50 en 6");
    AwaitReplies();
    EXPECT_EQ(TakeStoreStarts(), 1);
    EXPECT_TRUE(Overlay().IsCrossPromoAvailible());
    EXPECT_EQ(pictures.Requests().at(0).Path, "/promo_en.png");

    Server.GameSaveSyncCallback(ComObject::ParseAs<VelmoraGameSaveContainer>(R"({"stamp":4})"), Success, "");
    // The caller hears of one completion over both replies, not one for each.
    EXPECT_EQ(completions, 1);
    Relaunch();
    // The synced stamp 4, the 50 coins and account 8 must all have reached the disk.
    EXPECT_EQ(Save().Stamp + Save().CurrencyAmount + Registry().Account.UserId, 4 + 50 + 8);
}

TEST_F(ReplyHandlersTest, AFailedOrIncompleteReplyLeavesTheSave) {
    const std::string before = ToJson(Save());
    Server.InitializationCallback(ComObject::ParseAs<Initialization>(R"({"coupon":{}})"), Error, "102:no");
    // This save lacks its inner game progress, so none of it is used, not even the stamp. Both
    // unusable replies still start the store, hence two attempts below.
    Server.InitializationCallback(ComObject::ParseAs<Initialization>(R"({"gameSave":{"stamp":3}})"), Success, "");
    EXPECT_EQ(TakeLogged("The backend's save is incomplete"), 1);
    EXPECT_EQ(TakeStoreStarts(), 2);
    // An error text is enough to discard the reply, whatever the status says.
    Server.GameSaveSyncCallback(ComObject::ParseAs<VelmoraGameSaveContainer>(R"({"stamp":4})"), Success, "late");
    EXPECT_EQ(ToJson(Save()), before);
}

}  // namespace
