/*
 * Sends signals to the achievement counters and checks which goals complete, in which order, and
 * when a completed goal is undone. The fixture loads a small list in which two goals share the
 * signal "s", so one report can complete both; the last test loads the packaged list instead.
 * Counters and completed goals live in the save, which each test reads directly.
 */
#include <gmock/gmock.h>

#include "sdk/achievements/AchievementsManager.h"
#include "support/SdkTest.h"

namespace {

using testing::ElementsAre;

class AchievementsTest : public SdkTest {
protected:
    AchievementsTest() {
        Manager.LoadAchievementsDefinition(R"([{"id":"five","signal":"s","goal":5},{"id":"ten","signal":"s","goal":10},
                                               {"id":"other","signal":"t","goal":1}])");
    }

    AchievementsManager& Manager = AchievementsManager::Instance();
    AchievementsProgressionModel& Progress = Save().AchievementsProgression;
};

TEST_F(AchievementsTest, ACounterCompletesEachGoalOnceInListOrder) {
    Sdk().ReportAchievementSignal("s", 4);
    EXPECT_TRUE(Progress.CompletedAchievements.empty());
    // 4 + 8 = 12 passes the goals 5 and 10 in one report. The further 1 makes 13 and must not
    // complete them again.
    Sdk().ReportAchievementSignal("s", 8);
    Sdk().ReportAchievementSignal("s", 1);
    EXPECT_THAT(Progress.CompletedAchievements, ElementsAre("five", "ten"));
    EXPECT_EQ(Progress.GetValueOfAchievementCounter("s"), 13);
    EXPECT_EQ(TakeLogged("Achievement completed : "), 2);

    // An id without a definition is passed over when completions are reported again, but it stays
    // in the save.
    Progress.CompletedAchievements.push_back("withdrawn");
    Progress.RefreshAchievementsComplitionOnSocialPlatforms();
    EXPECT_EQ(TakeLogged("Achievement completed : "), 2);
    EXPECT_EQ(Progress.CompletedAchievements.size(), 3u);
}

TEST_F(AchievementsTest, AnAbsoluteValueGoesDownAndUndoesAGoalOnlyWhenAllowed) {
    Sdk().ReportAchievementSignal("s", 10, true, false);
    // Without leave to go down, the lower absolute value is ignored and the counter stays at 10.
    Sdk().ReportAchievementSignal("s", 7, true, false);
    EXPECT_EQ(Progress.GetValueOfAchievementCounter("s"), 10);
    // A relative step down to 9 leaves "ten" completed. The absolute 7 with leave to go down
    // undoes it, while "five" stays because 7 still reaches its goal.
    Sdk().ReportAchievementSignal("s", -1);
    EXPECT_THAT(Progress.CompletedAchievements, ElementsAre("five", "ten"));
    Sdk().ReportAchievementSignal("s", 7, true, true);
    EXPECT_THAT(Progress.CompletedAchievements, ElementsAre("five"));

    Progress.ResetChallenges();
    // The reset empties the completed list but keeps the counter: removing it still succeeds here.
    EXPECT_TRUE(Progress.CompletedAchievements.empty() && Progress.RemoveAchievementCounter("s"));
    EXPECT_FALSE(Progress.IsInAchievementCounters("s"));
}

TEST_F(AchievementsTest, ThePackagedListHasAGoalForEverySignal) {
    Manager.LoadAchievementsDefinition(CallbackInvoker::EventCallback());
    RunFrames();
    for (const char* signal :
         {"maxScore", "turnCorner", "pickCoin", "passSaws", "passMovingPlatform", "passFireballs", "unlockedBGs",
          "continueOnFire", "UnlockedAdventurers", "UnlockedAllAdventurers", "shareScore"}) {
        Sdk().ReportAchievementSignal(signal, 1'000'000);
        EXPECT_GT(TakeLogged("Achievement completed : "), 0) << signal;
    }
    // Equal sizes show that no packaged achievement waits for a signal outside the list above or
    // for more than a million.
    EXPECT_EQ(Progress.CompletedAchievements.size(), Manager.Achievements.size());
}

}  // namespace
