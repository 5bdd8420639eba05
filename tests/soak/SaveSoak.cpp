#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Random.h"
#include "framework/files/FileManager.h"
#include "soak/FailingDisk.h"
#include "support/SdkTest.h"
#include "support/Soak.h"

namespace {

class SaveSoak : public SdkTest {
protected:
    static bool SaveCoins(int64_t coins) {
        Save().CurrencyAmount = coins;
        return Saves().SaveToDisk();
    }

    /// -1 when the file can't be read.
    static int64_t CoinsIn(const std::string& fileName) {
        const auto save = FileManager::Instance().GetJSONObject<VelmoraGameSaveContainer>(fileName, false, false);
        return save ? save->CurrencyAmount.Value() : -1;
    }
};

TEST_F(SaveSoak, AKillWhileSavingLosesAtMostTheSaveUnderWay) {
    Random random(Soak::Seed());
    using Counter = std::atomic<int64_t>;
    void* shared = mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    // Far from a new save's coins, so that a wiped one can't pass.
    Counter& lastSaved = *new (shared) Counter(1'000'000);
    SaveCoins(lastSaved);
    const SystemClock clock;
    SaveCoins(lastSaved);
    const auto saveSeconds = static_cast<float>(clock.Seconds());

    int killsInMidFile = 0;
    const int kills = Soak::Count(25, 1000);
    for (int round = 0; round < kills; ++round) {
        const int64_t before = lastSaved;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            // The alarm ends it should the test die first.
            for (alarm(60);; ++lastSaved) SaveCoins(lastSaved + 1);
        }
        while (lastSaved == before && waitpid(game, nullptr, WNOHANG) == 0) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::duration<float>(random.Range(0.0f, 2 * saveSeconds)));
        ASSERT_EQ(kill(game, SIGKILL), 0);
        waitpid(game, nullptr, 0);
        killsInMidFile += std::filesystem::exists(Data / "GameSave.wtf.tmp") ||
                          std::filesystem::exists(Data / "GameSave_old.wtf.tmp");

        Relaunch();
        const int64_t coins = Save().CurrencyAmount;
        ASSERT_TRUE(coins == lastSaved || coins == lastSaved + 1) << "round " << round << ": " << coins;
        ASSERT_GE(CoinsIn("GameSave_old.json"), coins - 1) << "round " << round;
        lastSaved = coins;
    }
    std::printf("%d kills, %d of them with a file half written\n", kills, killsInMidFile);
    munmap(shared, sizeof(Counter));
}

// What is expected comes from the call that was made to fail, never from what the game says of it.
TEST_F(SaveSoak, EachFileOperationOfASaveCanFailWithoutLoss) {
    const std::string save = Data / "GameSave.wtf", backup = Data / "GameSave_old.wtf";
    std::set<std::string> failedCalls;
    for (const int error : {ENOSPC, EACCES, EIO, EINVAL}) {
        for (int call = 0;; ++call) {
            SaveCoins(1);
            SaveCoins(2);
            const FailingDisk disk(call, error);
            const bool saved = SaveCoins(3);
            if (!disk.LastFailure()) break;
            const FailingDisk::Failure& failure = *disk.LastFailure();
            SCOPED_TRACE(Format("call {0}: {1} of {2}, {3}", call, failure.Call, failure.File, error));
            failedCalls.insert(failure.Call);

            // A folder that can't be flushed says EINVAL; the rename is then as safe as it can be.
            const bool harmless = failure.Call == "fsync folder" && error == EINVAL;
            // The backup is copied first, and then the save written; each file's folder is flushed after its rename.
            const bool ofBackup = failure.File.starts_with(backup);
            ASSERT_TRUE(ofBackup || failure.File.starts_with(save));
            const bool backupFailed = !harmless && ofBackup;
            const bool saveFailed = !harmless && !backupFailed;
            const bool renamed = failure.Call.ends_with("folder");

            EXPECT_EQ(saved, !saveFailed);
            EXPECT_EQ(TakeLogged(Format("Cannot write {0}: {1}", failure.File, std::strerror(error))),
                      saveFailed ? 1 : 0);
            EXPECT_EQ(TakeLogged("Exception raised on GameSave Copy"), backupFailed ? 1 : 0);
            EXPECT_EQ(CoinsIn("GameSave.json"), saveFailed && !renamed ? 2 : 3);
            EXPECT_EQ(CoinsIn("GameSave_old.json"), backupFailed && !renamed ? 1 : 2);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Data.Path()), {}), 2);
        }
    }
    EXPECT_EQ(failedCalls, (std::set<std::string>{"open", "write", "fsync", "close", "rename", "open folder",
                                                  "fsync folder", "close folder"}));
}

}  // namespace
