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
        Relaunch();
        return Save().CurrencyAmount;
    }

    static Bytes Encrypted(std::string_view json) {
        return FileManager::GetDecryptor(Settings::Text("secretKey")).Encrypt(json);
    }

    /// A folder in the place of the temporary file makes every write of that name fail.
    void BlockWrites(const std::string& name, bool blocked = true) {
        const std::string path = Data / (name + ".tmp");
        blocked ? std::filesystem::create_directory(path) : std::filesystem::remove(path);
    }

private:
    ScopedTimeZone _zone{ScopedTimeZone::kCentralEurope};
};

TEST_F(SaveTest, TheFirstUseWritesANewSaveInItsStableForm) {
    Saves().SaveToDisk();
    EXPECT_FALSE(Disk::Exists(Data / "GameSave.wtf")) << "nothing was loaded yet";
    Save();
    EXPECT_FALSE(Disk::Exists(Data / "GameSave_old.wtf"));
    EXPECT_EQ(FileManager::Instance().GetTextFile("GameSave.json", false),
              R"({"stamp":0,"rdcStamp":-1,"atd":false,"highScore":0,"currencyAmount":2000,"playerValue":0.0,)"
              R"("gameSave":{"displayFPS":false,"wasTutorialPlayed":false,"lastSpotOfferDisplays":[],)"
              R"("tutoGachaDisplayed":false,"disabledAds":false,"didAutoReward":false,"playIndex":0,)"
              R"("lastPeriodicGiftIndex":-1,"lastPeriodicGift":"0001-01-01T00:00:00","lastVideoGiftPlayIndex":0,)"
              R"("ownedPimlos":["Pimlo"],"selectedPimlo":"Pimlo","completedGames":0,"startedGames":0,"unlockedBGs":[],)"
              R"("missionId":null,"missionContext":"","missionObjective":null,"missionCounter":null,)"
              R"("missionStart":"0001-01-01T00:00:00"},"achievements":{"completedAchievements":[],)"
              R"("startTime":"0001-01-01T00:00:00","achievementCounters":[]},"lastRatedVersion":null,"notifId":null,)"
              R"("enabledNotifications":true,"languageCode":"en","timeZone":1.0})");
}

TEST_F(SaveTest, AnUnreadableSaveFallsBackToTheOneBeforeAndIsReplacedByIt) {
    for (const Bytes& damaged :
         {Bytes(), Bytes(64, 'x'), Encrypted(R"({"currencyAmount":9,"gameSave":null})"),
          Encrypted(R"({"currencyAmount":"9","gameSave":{}})"), Encrypted(R"({"highScore":1.5,"gameSave":{}})")}) {
        SaveCoins(1);
        SaveCoins(2);
        EXPECT_EQ(CoinsAfterRelaunch(), 2);
        Data.Write("GameSave.wtf", damaged);
        EXPECT_EQ(CoinsAfterRelaunch(), 1);
        EXPECT_EQ(TakeLogged("Cannot read"), 1);
        EXPECT_EQ(Disk::Read(Data / "GameSave.wtf"), Disk::Read(Data / "GameSave_old.wtf"));
    }
}

TEST_F(SaveTest, NullListsAndModelsReadAsNewOnes) {
    Data.Write("GameSave.wtf", Encrypted(R"({"currencyAmount":7,"achievements":null,"gameSave":{"ownedPimlos":null,)"
                                         R"("selectedPimlo":null,"unlockedBGs":null,"lastSpotOfferDisplays":null}})"));
    EXPECT_EQ(Save().CurrencyAmount.Value(), 7);
    EXPECT_EQ(ToJson(Saves().Progress()), ToJson(GameProgressData()));
    Sdk().ReportAchievementSignal("pickCoin", 1);
    EXPECT_EQ(Save().AchievementsProgression.GetValueOfAchievementCounter("pickCoin"), 1);
}

TEST_F(SaveTest, FilesThatCannotBeReadAreSetAsideAndNeverOverwritten) {
    for (const std::string round : {"1", "2"}) {
        const Bytes foreign = FileManager::GetDecryptor("pass phrase " + round).Encrypt(ToJson(Save()));
        Data.Write("GameSave.wtf", foreign);
        Data.Write("GameSave_old.wtf", foreign + foreign);
        EXPECT_EQ(CoinsAfterRelaunch(), 2000);
        EXPECT_EQ(TakeLogged("Cannot read"), 2);
        SaveCoins(5);
        EXPECT_EQ(Disk::Read(Data / ("GameSave.unreadable" + round + ".wtf")), foreign);
        EXPECT_EQ(Disk::Read(Data / ("GameSave_old.unreadable" + round + ".wtf")), foreign + foreign);
    }
    EXPECT_EQ(CoinsAfterRelaunch(), 5);
}

TEST_F(SaveTest, AFailedBackupIsOnlyAWarning) {
    SaveCoins(1);
    BlockWrites("GameSave_old.wtf");
    SaveCoins(2);
    EXPECT_EQ(TakeLogged("Exception raised on GameSave Copy"), 1);
    EXPECT_EQ(CoinsAfterRelaunch(), 2);
}

TEST_F(SaveTest, ADamagedSaveThatCouldNotBeReplacedNeverBecomesTheBackup) {
    SaveCoins(1);
    SaveCoins(2);
    Data.Write("GameSave.wtf", "damaged");
    BlockWrites("GameSave.wtf");
    EXPECT_EQ(CoinsAfterRelaunch(), 1);
    SaveCoins(3);
    EXPECT_EQ(TakeLogged("Cannot write"), 2);

    BlockWrites("GameSave.wtf", false);
    EXPECT_EQ(CoinsAfterRelaunch(), 1);
    EXPECT_EQ(TakeLogged("Cannot read"), 2);
}

TEST_F(SaveTest, AResetKeepsOnlyTheStamp) {
    Save().Stamp = 7;
    Save().HighScore = 30;
    Saves().Progress().OwnedCharacters.insert("Miso");
    Saves().ResetSave();
    EXPECT_EQ(CoinsAfterRelaunch(), 2000);
    EXPECT_EQ(std::pair(Save().Stamp.Value(), Save().HighScore.Value()), (std::pair<int64_t, int64_t>(7, 0)));
    EXPECT_EQ(Saves().Progress().OwnedCharacters.size(), 1u);
}

}  // namespace
