/*
 * Writes, damages and blocks the save files on disk, then relaunches and checks which values come
 * back. Saving keeps the former main file as a backup, and loading tries the main file, then the
 * backup, then starts anew with what coins and best score can still be rescued. Files that can't
 * be read are set aside under a numbered name, so no step may overwrite the player's last copy.
 * Nothing is loaded or written before the first use of the save.
 */
#include <filesystem>

#include "engine/core/Settings.h"
#include "framework/files/Disk.h"
#include "framework/files/FileManager.h"
#include "support/ScopedTimeZone.h"
#include "support/SdkTest.h"

namespace {

class SaveTest : public SdkTest {
protected:
    static void SaveCoins(int64_t coins) {
        Save().CurrencyAmount = coins;
        Saves().SaveToDisk();
    }

    int64_t CoinsAfterRelaunch() {
        // The relaunch drops the save in memory, so the coins returned come from the disk.
        Relaunch();
        return Save().CurrencyAmount;
    }

    static Bytes Encrypted(std::string_view json) {
        // Uses the key of the game itself, so the text decrypts well and any damage in it must be
        // caught by the JSON checks.
        return FileManager::GetDecryptor(Settings::Text("secretKey")).Encrypt(json);
    }

    /// The set-aside copy with the highest number.
    std::string Newest(const std::string& prefix) const {
        std::string newest;
        // Numbers start at 1, so zero means that none was found yet and the result stays empty.
        int highest = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Data.Path())) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(prefix)) continue;
            // The prefix has to end right before the number; the conversion stops at the
            // extension. Comparing numbers rather than names puts 10 after 9.
            const int number = std::stoi(name.substr(prefix.size()));
            if (number > highest) std::tie(highest, newest) = std::pair(number, entry.path().string());
        }
        return newest;
    }

    /// A folder in the place of the temporary file makes every write of that name fail.
    void BlockWrites(const std::string& name, bool blocked = true) {
        const std::string path = Data / (name + ".tmp");
        blocked ? std::filesystem::create_directory(path) : std::filesystem::remove(path);
    }

private:
    // Gives the time zone of 1.0 that the expected text of a new save contains.
    ScopedTimeZone _zone{ScopedTimeZone::kCentralEurope};
};

TEST_F(SaveTest, TheFirstUseWritesANewSaveInItsStableForm) {
    // Saving before anything was loaded must not put an empty save over the player's file.
    Saves().SaveToDisk();
    EXPECT_FALSE(Disk::Exists(Data / "GameSave.wtf")) << "nothing was loaded yet";
    Save();
    EXPECT_FALSE(Disk::Exists(Data / "GameSave_old.wtf"));
    // Pins the names, order and defaults of the stored fields. A key renamed in the code would no
    // longer match files that players already have.
    EXPECT_EQ(FileManager::Instance().GetTextFile("GameSave.json", false),
              R"({"stamp":0,"rdcStamp":-1,"atd":false,"highScore":0,"currencyAmount":2000,"playerValue":0.0,)"
              R"("gameSave":{"displayFPS":false,"wasTutorialPlayed":false,"lastSpotOfferDisplays":[],)"
              R"("tutoGachaDisplayed":false,"disabledAds":false,"didAutoReward":false,"playIndex":0,)"
              R"("lastPeriodicGiftIndex":-1,"lastPeriodicGift":"0001-01-01T00:00:00","lastVideoGiftPlayIndex":0,)"
              R"("ownedPimlos":["Pimlo"],"selectedPimlo":"Pimlo","completedGames":0,"startedGames":0,"unlockedBGs":[],)"
              R"("missionId":null,"missionContext":"","missionObjective":null,"missionCounter":null,)"
              R"("missionStart":"0001-01-01T00:00:00"},"achievements":{"completedAchievements":[],)"
              R"("startTime":"0001-01-01T00:00:00","achievementCounters":[]},"lastRatedVersion":null,"notifId":null,)"
              R"("enabledNotifications":true,"languageCode":"en","timeZone":1.0,"creditedOrders":[]})");
}

TEST_F(SaveTest, AnUnreadableSaveFallsBackToTheOneBeforeAndIsReplacedByIt) {
    // An empty file, bytes that don't decrypt, missing progress, coins stored as text and a
    // fractional score all count as unreadable as a whole.
    for (const Bytes& damaged :
         {Bytes(), Bytes(64, 'x'), Encrypted(R"({"currencyAmount":9,"gameSave":null})"),
          Encrypted(R"({"currencyAmount":"9","gameSave":{}})"), Encrypted(R"({"highScore":1.5,"gameSave":{}})")}) {
        // Two saves are needed: the second moves the 1 into the backup and leaves the 2 in the
        // main file.
        SaveCoins(1);
        SaveCoins(2);
        EXPECT_EQ(CoinsAfterRelaunch(), 2);
        Data.Write("GameSave.wtf", damaged);
        EXPECT_EQ(CoinsAfterRelaunch(), 1);
        EXPECT_EQ(TakeLogged("Cannot read"), 1);
        // The recovered save is written back at once, so the main file is good again before the
        // next save copies it to the backup.
        EXPECT_EQ(Disk::Read(Data / "GameSave.wtf"), Disk::Read(Data / "GameSave_old.wtf"));
        EXPECT_EQ(Disk::Read(Newest("GameSave.unreadable")), damaged);
    }
}

TEST_F(SaveTest, ANewSaveKeepsTheCoinsAndBestScoreThatTheNewestDamagedFileStillHolds) {
    const struct {
        std::string Main, Backup;
        int64_t Coins, HighScore;
    } cases[] = {
        {R"({"currencyAmount":9,"highScore":40,"gameSave":null})", "garbled", 9, 40},
        {R"({"highScore":40})", R"({"currencyAmount":9})", 2000, 40},
        {"garbled", R"({"currencyAmount":9,"highScore":"40"})", 9, 0},
        {R"({"currencyAmount":-9,"highScore":1.5})", R"([])", 2000, 0},
        {"", "", 2000, 0},
    };
    for (const auto& [main, backup, coins, highScore] : cases) {
        // Unloads the save of the round before, so that the files written next are what the first
        // use reads.
        Relaunch();
        Data.Write("GameSave_old.wtf", Encrypted(backup));
        Data.Write("GameSave.wtf", Encrypted(main));
        EXPECT_EQ(Save().CurrencyAmount.Value(), coins) << main;
        EXPECT_EQ(Save().HighScore.Value(), highScore) << main;
        // The rescued coins must also be in the new file and not just in memory.
        EXPECT_EQ(CoinsAfterRelaunch(), coins) << main;
        EXPECT_EQ(Disk::Read(Newest("GameSave.unreadable")), Encrypted(main));
        EXPECT_EQ(Disk::Read(Newest("GameSave_old.unreadable")), Encrypted(backup));
        Log.clear();
    }
}

TEST_F(SaveTest, NullListsAndModelsReadAsNewOnes) {
    Data.Write("GameSave.wtf", Encrypted(R"({"currencyAmount":7,"achievements":null,"gameSave":{"ownedPimlos":null,)"
                                         R"("selectedPimlo":null,"unlockedBGs":null,"lastSpotOfferDisplays":null}})"));
    EXPECT_EQ(Save().CurrencyAmount.Value(), 7);
    // Null lists inside the progress become the defaults of a new game, while the 7 coins beside
    // them are kept.
    EXPECT_EQ(ToJson(Saves().Progress()), ToJson(GameProgressData()));
    Sdk().ReportAchievementSignal("pickCoin", 1);
    EXPECT_EQ(Save().AchievementsProgression.GetValueOfAchievementCounter("pickCoin"), 1);
}

TEST_F(SaveTest, FilesThatCannotBeReadAreSetAsideAndNeverOverwritten) {
    for (const std::string round : {"1", "2"}) {
        // A save encrypted with another key is whole but unreadable here, so it must be preserved
        // rather than replaced.
        const Bytes foreign = FileManager::GetDecryptor("pass phrase " + round).Encrypt(ToJson(Save()));
        Data.Write("GameSave.wtf", foreign);
        // Doubling the bytes makes the backup differ from the main file, so the checks can tell
        // which copy went where.
        Data.Write("GameSave_old.wtf", foreign + foreign);
        EXPECT_EQ(CoinsAfterRelaunch(), 2000);
        EXPECT_EQ(TakeLogged("Cannot read"), 2);
        SaveCoins(5);
        // The second round gets the number 2, since the 1 is already taken by the copy from the
        // first.
        EXPECT_EQ(Disk::Read(Data / ("GameSave.unreadable" + round + ".wtf")), foreign);
        EXPECT_EQ(Disk::Read(Data / ("GameSave_old.unreadable" + round + ".wtf")), foreign + foreign);
    }
    EXPECT_EQ(CoinsAfterRelaunch(), 5);
}

TEST_F(SaveTest, AFailedBackupIsOnlyAWarning) {
    SaveCoins(1);
    BlockWrites("GameSave_old.wtf");
    SaveCoins(2);
    // The copy to the backup fails, but the main file is still written and holds the 2.
    EXPECT_EQ(TakeLogged("Exception raised on GameSave Copy"), 1);
    EXPECT_EQ(CoinsAfterRelaunch(), 2);
}

TEST_F(SaveTest, ADamagedSaveThatCouldNotBeReplacedNeverBecomesTheBackup) {
    SaveCoins(1);
    SaveCoins(2);
    Data.Write("GameSave.wtf", "damaged");
    BlockWrites("GameSave.wtf");
    EXPECT_EQ(CoinsAfterRelaunch(), 1);
    // This save fails, and it must not first copy the damaged main file over the backup, which
    // holds the last good value, 1.
    SaveCoins(3);
    // One failure comes from putting the recovered save back at launch, the other from saving the
    // 3.
    EXPECT_EQ(TakeLogged("Cannot write"), 2);

    BlockWrites("GameSave.wtf", false);
    EXPECT_EQ(CoinsAfterRelaunch(), 1);
    EXPECT_EQ(TakeLogged("Cannot read"), 1) << "the damaged file was set aside at once";
    EXPECT_EQ(Disk::Read(Data / "GameSave.unreadable1.wtf"), "damaged");
}

TEST_F(SaveTest, AFailedWriteNamesTheFileThatFailed) {
    Save();
    BlockWrites("GameSave.wtf");
    Saves().SaveToDisk();
    // Writing goes to the temporary file first and then onto the real name. Blocking each in turn
    // shows that the message names the step that failed.
    EXPECT_EQ(TakeLogged("Cannot write " + Data / "GameSave.wtf.tmp: Is a directory"), 1);
    BlockWrites("GameSave.wtf", false);
    // The file has to go first, as a folder can't be created under a name in use.
    std::filesystem::remove(Data / "GameSave.wtf");
    std::filesystem::create_directory(Data / "GameSave.wtf");
    Saves().SaveToDisk();
    EXPECT_EQ(TakeLogged("Cannot write " + Data / "GameSave.wtf: Is a directory"), 1);
}

TEST_F(SaveTest, AResetKeepsOnlyTheStamp) {
    Save().Stamp = 7;
    Save().HighScore = 30;
    Saves().Progress().OwnedCharacters.insert("Miso");
    Saves().ResetSave();
    // The reset is stored at once: the relaunch reads the starting 2000 coins, the kept stamp 7
    // and a score of 0.
    EXPECT_EQ(CoinsAfterRelaunch(), 2000);
    EXPECT_EQ(std::pair(Save().Stamp.Value(), Save().HighScore.Value()), (std::pair<int64_t, int64_t>(7, 0)));
    // The added character is gone and just the one a new game starts with is left.
    EXPECT_EQ(Saves().Progress().OwnedCharacters.size(), 1u);
}

}  // namespace
