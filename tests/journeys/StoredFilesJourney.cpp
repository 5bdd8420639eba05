#include <filesystem>

#include "cash/FunctionDefine.h"
#include "engine/core/Settings.h"
#include "framework/files/Disk.h"
#include "framework/files/FileManager.h"
#include "framework/records/LocalRegistryManager.h"
#include "journeys/Journey.h"
#include "journeys/PaymentJourney.h"
#include "sdk/save/VelmoraSaveManager.h"

namespace {

constexpr int64_t kCoins = 1234;
constexpr int64_t kHighScore = 56;

/// How a damaged document is stored: as the plain text that the cipher gives, or as the very bytes on disk.
struct Damage {
    const char* Name;
    std::function<Bytes(const Bytes& sound, const Crypto::Aes& cipher)> Make;
};

Damage AsText(const char* name, std::function<Bytes(const Bytes&)> text) {
    return {name, [text](const Bytes& sound, const Crypto::Aes& cipher) { return cipher.Encrypt(text(sound)); }};
}

Bytes Nested(int depth) { return Bytes(depth, '[') + Bytes(depth, ']'); }

/// Damage of every kind that a document may come to, made from its sound stored form.
std::vector<Damage> Damages() {
    const auto cut = [](double share) {
        return [share](const Bytes& sound) { return sound.substr(0, static_cast<size_t>(sound.size() * share)); };
    };
    const auto constant = [](Bytes text) { return [text](const Bytes&) { return text; }; };
    return {
        {"empty file", [](const Bytes&, const Crypto::Aes&) { return Bytes(); }},
        {"plain bytes", [](const Bytes&, const Crypto::Aes&) { return Bytes(100, 'x'); }},
        {"cipher cut short", [](const Bytes& sound, const Crypto::Aes& c) { return c.Encrypt(sound).substr(0, 40); }},
        {"cipher cut at a block",
         [](const Bytes& sound, const Crypto::Aes& c) { return c.Encrypt(sound).substr(0, 64); }},
        {"one byte flipped",
         [](const Bytes& sound, const Crypto::Aes& c) {
             Bytes bytes = c.Encrypt(sound);
             bytes.back() = static_cast<char>(bytes.back() ^ 0x5a);
             return bytes;
         }},
        {"another pass phrase",
         [](const Bytes& sound, const Crypto::Aes&) {
             return FileManager::GetDecryptor("another phrase").Encrypt(sound);
         }},
        AsText("nothing", constant("")),
        AsText("a quarter", cut(0.25)),
        AsText("a half", cut(0.5)),
        AsText("all but the last byte", [](const Bytes& sound) { return sound.substr(0, sound.size() - 1); }),
        AsText("an array", constant("[]")),
        AsText("null", constant("null")),
        AsText("a number", constant("42")),
        AsText("a string", constant(R"("GameSave")")),
        AsText("a bare word", constant("true")),
        AsText("deep arrays", constant(Nested(100'000))),
        AsText("deep objects", constant(Bytes(5000, '{') + "}")),
        AsText("a deep member",
               [](const Bytes& sound) { return "{\"account\":" + Nested(200) + "," + sound.substr(1); }),
        AsText("invalid UTF-8", [](const Bytes& sound) { return "\xff\xfe" + sound; }),
        AsText("a lone continuation byte",
               [](const Bytes& sound) { return sound.substr(0, 1) + "\"\x80\":1," + sound.substr(1); }),
        AsText("two documents", [](const Bytes& sound) { return sound + sound; }),
        AsText("a trailing comma", [](const Bytes& sound) { return sound.substr(0, sound.size() - 1) + ",}"; }),
        AsText("a byte-order mark alone", constant("\xEF\xBB\xBF")),
        AsText("NUL bytes", constant(Bytes(32, '\0'))),
    };
}

/// Whether a file of `folder` holds exactly `bytes`.
bool Holds(const TempFolder& folder, const Bytes& bytes) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        if (entry.is_regular_file() && Disk::Read(entry.path().string()) == bytes) return true;
    }
    return false;
}

/// The player's files, damaged one at a time, as the game finds them at launch.
class StoredFiles : public Journey {
protected:
    StoredFiles() {
        LaunchAsRegular([](VelmoraGameSaveContainer& save) {
            save.CurrencyAmount = kCoins;
            save.HighScore = kHighScore;
        });
        // So that there are settings to damage.
        Click("Options");
        Click("Music");
        Game().Wait(1);
        for (const char* file : {"GameSave.wtf", "Registry.wtf", "settings.wtf"})
            _sound[file] = Disk::Read(Data / file);
        _cipher = FileManager::GetDecryptor(Settings::Text("secretKey"));
    }

    /// Each damage in turn in the place of `file`, with sound copies of the others. The game must come up on the home
    /// screen with the player's coins and best score, and keep the damaged bytes.
    void Launches(const std::string& file, const std::string& soundName) {
        const Bytes plain = FileManager::Instance().GetTextFile(soundName, false);
        for (const Damage& damage : Damages()) {
            SCOPED_TRACE(damage.Name);
            const Bytes damaged = damage.Make(plain, *_cipher);
            Options.Prepare = [&] {
                for (const auto& [name, bytes] : _sound) Data.Write(name, bytes);
                Data.Write("GameSave_old.wtf", _sound["GameSave.wtf"]);
                Data.Write(file, damaged);
            };
            Launch();
            Game().Wait(1.6);
            AwaitScreen("HomeScreen");
            EXPECT_EQ(State().Coins, kCoins);
            EXPECT_EQ(VelmoraSaveManager::Instance().GameSaveContainer().HighScore.Value(), kHighScore);
            EXPECT_TRUE(VelmoraSaveManager::Instance().Progress().WasTutorialPlayed);
            EXPECT_GE(TakeErrors("Cannot read"), 1) << "the damage went unnoticed";
            // Each document is written again by now, the settings once they change.
            Click("Options");
            Click("Music");
            Game().Wait(0.5);
            EXPECT_TRUE(Holds(Data, damaged)) << "the damaged file was destroyed";
        }
    }

private:
    std::map<std::string, Bytes> _sound;
    std::optional<Crypto::Aes> _cipher;
};

TEST_F(StoredFiles, ADamagedSaveGivesWayToItsBackupAndIsKept) { Launches("GameSave.wtf", "GameSave.json"); }

TEST_F(StoredFiles, ADamagedRegistryIsKeptAndTheGameStillHasItsProgress) { Launches("Registry.wtf", "Registry.json"); }

TEST_F(StoredFiles, DamagedSettingsAreKeptAndTheGameStillHasItsProgress) { Launches("settings.wtf", "settings.json"); }

/// The platform's preferences, which hold the player's id that their orders and the support mail carry.
class StoredPreferences : public PaymentJourney {
protected:
    static int UserId() { return FunctionDefine::Instance()->userId; }

    /// Launches again on `damaged` preferences.
    void Relaunch(const Bytes& damaged) {
        Data.Write("preferences.json", damaged);
        Start();
    }
};

TEST_F(StoredPreferences, DamagedPreferencesAreKeptAndThePlayersIdComesBackFromTheOrderBook) {
    Site.Payments.SetPlan({.Step = "complete"});
    OpenPack();
    Click("paypal");
    Settle();
    const int id = UserId();
    const Bytes sound = Disk::Read(Data / "preferences.json");
    const Crypto::Aes cipher = FileManager::GetDecryptor(Settings::Text("secretKey"));
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.Name);
        const Bytes damaged = damage.Make(sound, cipher);
        Relaunch(damaged);
        EXPECT_EQ(UserId(), id);
        EXPECT_TRUE(Holds(Data, damaged)) << "the damaged file was destroyed";
        using Preferences = std::map<std::string, std::string>;
        EXPECT_EQ(FromJson<Preferences>(Disk::Read(Data / "preferences.json")).at("Corvalith_UserId"), ToText(id))
            << "the id was not stored again";
    }

    // As when the disk refused the preferences' first write, and later took the book's.
    std::filesystem::remove(Data / "preferences.json");
    Start();
    EXPECT_EQ(UserId(), id);
}

TEST_F(StoredPreferences, WithoutOrdersTheIdComesBackFromWhatStillReadsOrANewOneIsLoggedBesideTheKeptFile) {
    const int id = UserId();
    const Bytes sound = Disk::Read(Data / "preferences.json");
    for (const Bytes& damaged : {sound.substr(0, sound.size() - 1), "\xff\xfe" + sound, sound + sound}) {
        Relaunch(damaged);
        EXPECT_EQ(UserId(), id);
    }

    Options.KeepsLog = true;
    Relaunch("");
    EXPECT_NE(UserId(), id);
    const auto log = Game().TakeLog();
    EXPECT_TRUE(std::ranges::any_of(log, [&](const std::string& line) {
        return line.find("a new one was drawn: " + ToText(UserId())) != line.npos &&
               line.find(".unreadable") != line.npos;
    })) << "the operator is not told where the old id may still be";
}

}  // namespace
