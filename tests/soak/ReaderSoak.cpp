/*
 * Feeds damaged copies of sound documents, replies, images, sounds and word lists to the code that
 * reads them, and then uses what was read. Each test hands Feed a sound input and a callback; Feed
 * wants the sound one accepted, then tries mutated ones until the count is reached or a check
 * fails. For stored documents the callback encrypts the input, writes it and relaunches the game.
 * Many callbacks judge acceptance by the error lines in Log, so it is emptied after each mutated
 * input.
 */
#include <cstdio>
#include <filesystem>

#include <jpeglib.h>
#include <zlib.h>

#include "cash/FunctionDefine.h"
#include "cash/WebViewParams.h"
#include "cash/net/ChargeResponses.h"
#include "cash/paycenter/Responses.h"
#include "engine/core/Settings.h"
#include "engine/render/Texture.h"
#include "engine/text/Strings.h"
#include "framework/files/Disk.h"
#include "framework/files/FileManager.h"
#include "framework/lexicon/LexIndex.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/UserSettings.h"
#include "framework/utils/VelmoraUtils.h"
#include "sdk/achievements/AchievementsManager.h"
#include "sdk/commands/BackendInitializationResponseData.h"
#include "sdk/commands/ComObject.h"
#include "sdk/commands/GameCommandResult.h"
#include "soak/Mutator.h"
#include "soak/Payments.h"
#include "support/Listening.h"
#include "support/SampleLexicon.h"
#include "support/SdkTest.h"
#include "support/Soak.h"

namespace {

/// Each test feeds mutated inputs to one reader of outside data, and then uses what it read.
class ReaderSoak : public SdkTest {
protected:
    /// `read` says whether the input was accepted. It may refuse one by throwing `Refusal`, and in no other way.
    template <class Refusal>
    void Feed(const Bytes& sound, const std::function<bool(const Bytes&)>& read) {
        // If the sound input were refused, refusals of its damaged copies would prove nothing.
        ASSERT_TRUE(read(sound));
        Mutator mutator(Soak::Seed());
        const int count = Soak::Count(60, 8000);
        int accepted = 0;
        // Stops at the first input that fails a check. HasFailure covers the whole test, so after
        // a failure in one Feed a second Feed in the same test tries no mutation.
        for (int i = 0; i < count && !HasFailure(); ++i) {
            try {
                accepted += read(mutator.Mutate(sound));
            } catch (const Refusal& refusal) {
                // A refusal has to say why. An exception of any other type passes this handler by
                // and leaves Feed.
                EXPECT_STRNE(refusal.what(), "") << "input " << i;
            }
            // Lines left here would make LoggedAnError and ExpectKeptIfUnreadable judge the next
            // input by this one.
            Log.clear();
        }
        std::printf("%d inputs, %d accepted\n", count, accepted);
        EXPECT_LT(accepted, count) << "the mutations are too mild";
    }

    /// For a reader that must never throw.
    struct Nothing : std::exception {};

    bool LoggedAnError() const {
        return std::ranges::any_of(Log, [](const LogLine& line) { return line.Level >= LogLevel::Error; });
    }

    /// Launches on that document, stored as the game stores it.
    void RelaunchWith(const std::string& name, const Bytes& json) {
        if (!_cipher) _cipher = FileManager::GetDecryptor(Settings::Text("secretKey"));
        // The damage is done before the encryption, so the document still decrypts and the damage
        // reaches the JSON reader.
        _stored = _cipher->Encrypt(json);
        Data.Write(name + ".wtf", _stored);
        Relaunch();
    }

    /// After the game has saved: a stored document that it could not read is still in the folder, under its own
    /// name or set aside.
    void ExpectKeptIfUnreadable() const {
        const bool unreadable = std::ranges::any_of(
            Log, [](const LogLine& line) { return line.Text.find("Cannot read") != std::string::npos; });
        if (!unreadable) return;
        for (const auto& entry : std::filesystem::directory_iterator(Data.Path())) {
            // Compares the encrypted bytes, so a file that the game has rewritten from defaults
            // does not count as kept.
            if (entry.is_regular_file() && Disk::Read(entry.path().string()) == _stored) return;
        }
        ADD_FAILURE() << "A document that could not be read was destroyed";
    }

    void ExpectStartUpCompletes() {
        bool complete = false;
        Sdk().InitPlatform([&](const std::any&) { complete = true; });
        RunFrames(3);
        EXPECT_TRUE(complete);
    }

    // Drops the results: the calls are there to run date arithmetic and lookups on whatever the
    // damaged numbers and lists became.
    static void UseConfiguration(const GameConfig& config) {
        bool forced = false;
        config.IsVersionDepricated(forced);
        config.PeriodicRewardValue();
        DateTime::Now().AddMinutes(config.GetPeriodicGiftDelaysMin(2)).AddHours(config.MissionDurationHours);
        config.GetOfferById("RemoveAds");
        for (const AdsStrategy& strategy : config.AdsStrategies) config.IsAdSpaceActive(strategy.AdSpace);
    }

    static Bytes PlayedSave() {
        Saves().Progress().SetLastOfferDisplay(SpotOfferTypes::Gacha);
        Saves().Progress().AddBG(1);
        Sdk().ReportAchievementSignal("pickCoin", 3);
        return ToJson(Save());
    }

    static Bytes Packaged(const char* name) { return Resources::ReadText(name).value(); }

private:
    std::optional<Crypto::Aes> _cipher;
    Bytes _stored;
};

TEST_F(ReaderSoak, Saves) {
    const Bytes sound = PlayedSave();
    Saves().SaveToDisk();
    Feed<Nothing>(sound, [&](const Bytes& json) {
        RelaunchWith("GameSave", json);
        Sdk().ReportAchievementSignal("pickCoin", 1);
        // Whatever was read, the save now in memory must write out as a document that reads back
        // whole.
        EXPECT_TRUE(FromJson<VelmoraGameSaveContainer>(ToJson(Save())).IsWhole());
        Saves().SaveToDisk();
        // If one save only moved the unreadable document to a backup, a second could overwrite
        // that backup, and the check below would notice.
        Saves().SaveToDisk();
        ExpectKeptIfUnreadable();
        return !LoggedAnError();
    });
}

TEST_F(ReaderSoak, Registries) {
    // Without the packaged offers, so that more of the damage falls on the registry's own members.
    Registry().Config->Offers.resize(1);
    Registry().SetLastAdDisplay("CrossPromotion");
    Sdk().AddNotification("gift", DateTime::Now().AddDays(2), "body", "title");
    Feed<Nothing>(ToJson(Registry()), [&](const Bytes& json) {
        RelaunchWith("Registry", json);
        ExpectStartUpCompletes();
        Sdk().PlayComplete();
        UseConfiguration(*Registry().Config);
        ExpectKeptIfUnreadable();
        return !LoggedAnError();
    });
}

TEST_F(ReaderSoak, OrderBooks) {
    // A pointer, because each relaunch needs a new InstallPayments, and the callback then points
    // it at the new confirmer.
    OrderConfirmer* orders = &InstallPayments();
    orders->Learn("app-1", "SB1", "paypal", {.id = 1000, .amount = 0.99, .productId = "CoinPack0"});
    orders->Learn("app-2", "SB2", "credit_card", {.id = 1, .amount = 2.99, .productId = "RemoveAds"});
    orders->Judge("SB2", PaidAnswer("SB2"));
    Feed<Nothing>(ToJson(Charge::OrderBook::Document{orders->Book().Entries()}), [&](const Bytes& json) {
        // The copy too, or it would stand in for the damaged book.
        RelaunchWith("Orders_copy", json);
        RelaunchWith("Orders", json);
        orders = &InstallPayments();
        // Walks a copy, since Judge may change the book's entries during the loop.
        for (const auto& entry : std::vector(orders->Book().Entries()))
            orders->Judge(entry.order_no, PaidAnswer(entry.order_no));
        orders->Learn("app-3", "SB3", "cash_app", {.id = 500});
        orders->AskNow();
        RunFrames(2);
        return !LoggedAnError();
    });
}

TEST_F(ReaderSoak, UserSettings) {
    Feed<Nothing>(ToJson(SettingModel{.Locale = "fr"}), [&](const Bytes& json) {
        RelaunchWith("settings", json);
        LocalizationManager::Instance().LoadLocalization(CallbackInvoker::EventCallback());
        RunFrames(2);
        EXPECT_NE(Localize("ok_button"), "ok_button");
        LocalizationManager::Instance().GetLanguageNativeName();
        // Saving first gives the game its chance to overwrite an unreadable file, which the next
        // check would notice.
        UserSettings::Instance().SaveSettings();
        ExpectKeptIfUnreadable();
        return !LoggedAnError();
    });
}

TEST_F(ReaderSoak, SettingsFiles) {
    Feed<SettingsError>(Packaged("Settings"), [](const Bytes& json) {
        Settings::Override(json);
        return true;
    });
}

TEST_F(ReaderSoak, Configurations) {
    // Read before UseResources points the game's resources at the temporary folder, which has no
    // configuration yet.
    const Bytes sound = Packaged("GameResources/GameConfig");
    const TempFolder package;
    UseResources(package);
    Feed<Nothing>(sound, [&](const Bytes& json) {
        package.Write("GameResources/GameConfig.json", json);
        // Without this the registry in memory could keep the configuration of the previous input.
        LocalRegistryManager::EraseRegistry();
        UseConfiguration(*Registry().Config);
        return !LoggedAnError();
    });
}

TEST_F(ReaderSoak, Localization) {
    const Bytes sound =
        "game_name;Pimlo\nhello;Hi $game_name !\\n\npair;{0} et {1:00}\nboth;$pair{é,$hello}\n"
        "time_ms;{0} {1}\nshort_time_min;{0}m\nelement_fire;feu\n";
    Feed<FormatError>(sound, [&](const Bytes& file) {
        LocalizationManager texts;
        texts.LoadLocalizationFile(file, false);
        // Looks up the names in the damaged file itself: "pair;{0} et {1:00}" gives "pair". A line
        // without a semicolon is taken whole, as find then gives npos.
        for (const std::string& line : Strings::Split(file, "\n"))
            texts.PrettyPrint(texts.Localize(line.substr(0, line.find(';'))));
        texts.LocalizeTime(TimeSpan::FromSeconds(90), true, false);
        LocalizationManager::AutoCaps(file);
        return !LoggedAnError();
    });
}

TEST_F(ReaderSoak, Achievements) {
    Feed<Nothing>(Packaged("Achievements"), [&](const Bytes& json) {
        AchievementsManager::Instance().LoadAchievementsDefinition(json);
        Sdk().ReportAchievementSignal("maxScore", 60, true, true);
        return !LoggedAnError();
    });
}

class BackendSoak : public ReaderSoak {
protected:
    // The hash is taken of the data as given. Signing after the mutation lets damaged data match
    // its hash and reach the parser behind that check; mutating the signed reply damages the
    // envelope instead.
    static Bytes Signed(const Bytes& data) { return ToJson(CommandJSONResponse{data, VelmoraUtils::HashData(data)}); }

    // Drives a command by hand through data, completion and three frames. However bad the reply,
    // the command must report exactly once, with an empty error or one that starts with 102, 103,
    // 106 or 112 and a colon.
    bool Deliver(const Bytes& reply) {
        std::vector<std::string> reports;
        const auto command = std::make_shared<ComObject>(
            "Initialize", JsonValue(), ComObject::ParseAs<GameCommandResult<BackendInitializationResponseData>>,
            [&](const std::any&, RequestResultType, const std::string& error) { reports.push_back(error); });
        // The mutator can cut a reply down to nothing, which is played as a completion with no
        // data received.
        if (!reply.empty()) command->ReceiveData(reply);
        command->CompleteContent();
        RunFrames(3);
        EXPECT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports.at(0).empty() || Regex("^1(02|03|06|12):").IsMatch(reports[0])) << reports[0];
        return reports[0].empty();
    }
};

TEST_F(BackendSoak, Envelopes) {
    Feed<Nothing>(Signed(R"({"channel":1})"), [&](const Bytes& reply) { return Deliver(reply); });
}

TEST_F(BackendSoak, SignedResults) {
    const Bytes sound =
        Format(R"({{"response":{{"account":{0},"gameSave":{1},"coupon":{{"couponValue":5}}}},"config":{2}}})",
               ToJson(Registry().Account), PlayedSave(), ToJson(GameConfig()));
    Feed<Nothing>(sound, [&](const Bytes& data) { return Deliver(Signed(data)); });
}

TEST_F(ReaderSoak, PaymentReplies) {
    using namespace NetWorkPayC;
    const Bytes sound = R"({"status":1,"info":"","code":0,"time":1,"error":null,"data":{"step":"webview","order_no":"7",
        "order_id":"a_7","url":"https://pay.invalid/","status":3,"amount":"4.99","monitor":{"sub_string":["end"]},
        "risk_charge_end_time":5,"fields":[{"key":"k"}]}})";
    Feed<Nothing>(sound, [](const Bytes& json) {
        const auto charge = NetWork::Response::ToObject<NetWork::ChargeCreateResponse>(json);
        if (charge.data) charge.data->IsInRisk();
        const auto launch = PayCenterResponse::ToObjectOrFailure<LaunchPaypalResponse>(json);
        // A reply without data has to count as failed, so that IsFailed alone tells whether data
        // may be used.
        EXPECT_TRUE(launch.IsFailed() || launch.data);
        launch.ErrorStringToUser();
        return PayCenterResponse::ToObjectOrFailure<QueryOrderResponse>(json).IsPaid();
    });
}

TEST_F(ReaderSoak, PageScripts) {
    Scene::Root().AddChild("Payments").Add<FunctionDefine>().payCenterAppSecret = Settings::Text("payCenterAppSecret");
    const std::string iv = "0123456789abcdef", script = "document.title = 'paid'";
    // The layers from the inside out are Base64, AES and Base64 again, with the initialisation
    // vector and # in front. HelperToJavaScript and DeBase64JS together have to undo them.
    const Bytes cipher = Crypto::Aes{Settings::Text("payCenterAppSecret"), iv}.Encrypt(Crypto::ToBase64(script));
    Feed<Nothing>(iv + "#" + Crypto::ToBase64(cipher), [&](const Bytes& content) {
        NetWorkPayC::LaunchCreditCardResponse::Data launch;
        launch.helpers = {{"page", content}};
        WebViewParams checkout{.javascripts = launch.HelperToJavaScript()};
        checkout.DeBase64JS();
        // Damaged content may yield no script, so the list is checked before its first element.
        // Only the exact script counts as accepted.
        return !checkout.javascripts.empty() && checkout.javascripts[0].script == script;
    });
}

Bitmap Noise() {
    Bitmap picture(24, 16);
    for (Color32& pixel : picture.Pixels())
        pixel = {static_cast<uint8_t>(Random::Effects().Range(0, 256)), 90, 200, 255};
    return picture;
}

/// Mends the chunks' checksums, or nearly every mutation would stop at the first of them.
Bytes WithPngChecksums(Bytes png) {
    constexpr size_t kSignature = 8, kField = 4;
    // Twelve bytes make the smallest chunk: length, type and checksum with no data. Adding on the
    // left avoids an unsigned subtraction, which would wrap on a file cut shorter than that.
    for (size_t chunk = kSignature; chunk + 3 * kField <= png.size();) {
        size_t length = 0;
        // The length is big-endian, so 00 00 00 0D gives 13. The cast keeps bytes above 127 from
        // being sign-extended.
        for (size_t i = 0; i < kField; ++i) length = length << 8 | static_cast<uint8_t>(png[chunk + i]);
        // For a first chunk at 8 with length 13, the checksum is at 29 and the next chunk at 33.
        const size_t end = chunk + 2 * kField + length;
        // A damaged length can point past the file; the rest is then left as it is.
        if (end + kField > png.size()) break;
        const uLong sum = crc32_z(0, reinterpret_cast<const Bytef*>(&png[chunk + kField]), kField + length);
        for (size_t i = 0; i < kField; ++i) png[end + i] = static_cast<char>(sum >> (24 - 8 * i));
        chunk = end + kField;
    }
    return png;
}

Bytes EncodeJpeg(Bitmap picture) {
    jpeg_error_mgr errors;
    jpeg_compress_struct encoder{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer the library allocates one with malloc, and buffer and size are final only
    // after jpeg_finish_compress. Destroying the encoder does not free it, hence the copy and the
    // free below.
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = picture.Width();
    encoder.image_height = picture.Height();
    encoder.input_components = 4;
    // Must precede jpeg_set_defaults, which chooses the file's settings from the input colour
    // space.
    encoder.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&encoder);
    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < picture.Height(); ++y) {
        // Hands the row over in place, which relies on the pixels lying side by side as four bytes
        // R, G, B, A.
        JSAMPROW row = &picture.At(0, y).R;
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    const Bytes file(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return file;
}

TEST_F(ReaderSoak, PngImages) {
    // The mending is done in the callback, after the mutation, so that the damage gets past the
    // checksums to the decoder.
    Feed<std::runtime_error>(Noise().EncodePng(),
                             [](const Bytes& file) { return Texture::Decode(WithPngChecksums(file))->Width() > 0; });
}

TEST_F(ReaderSoak, JpegImages) {
    Feed<std::runtime_error>(EncodeJpeg(Noise()), [](const Bytes& file) { return Texture::Decode(file)->Width() > 0; });
}

TEST_F(ReaderSoak, Sounds) {
    Listening::Tone(440, 0.002f)->SaveWav(Data / "tone.wav");
    Feed<std::runtime_error>(Disk::Read(Data / "tone.wav"),
                             [](const Bytes& file) { return AudioClip::Decode(file)->Length() > 0; });
}

TEST_F(ReaderSoak, Lexicons) {
    // Most of the file is its two tables, so the trie gets damage of its own.
    const auto read = [](const Bytes& file) {
        Wordvane::LexIndex lexicon;
        lexicon.Load(file);
        lexicon.IsAWord("catnapper");
        lexicon.RandomLetter();
        lexicon.WordScore(lexicon.RandomWordFromScore(0, 255).value_or(""));
        return true;
    };
    Feed<Wordvane::LexiconError>(SampleLexicon::File(), read);
    // Here the mutation falls on the trie alone, and File builds the rest around it.
    Feed<Wordvane::LexiconError>(SampleLexicon::kTrie,
                                 [&](const Bytes& trie) { return read(SampleLexicon::File(trie, 6, 4)); });
}

}  // namespace
