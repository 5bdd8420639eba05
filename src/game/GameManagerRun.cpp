/*
 * Takes a run from its start to the score card. StartaNewGame clears the score and the used
 * continue, then opens the game; GameView drives the run and calls ShowScoreCard at its end. That
 * method records the score, picks the spot offers, fills the card and saves, and
 * GameEndDisplayInterstitialCB finally opens the card. The methods in between pass continue,
 * resume and stop on to GameView.
 */
#include <algorithm>

#include "engine/core/Saturate.h"
#include "framework/records/LocalRegistryManager.h"
#include "framework/sound/SoundsManager.h"
#include "game/GameManager.h"
#include "game/GameViewScript.h"
#include "game/MenuTransitionsController.h"
#include "game/run/GamePlayScript.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "ui/screens/ScoreCardScript.h"

namespace {

/// A run that ends below this score counts toward the suggestion to replay the tutorial.
constexpr int kShortRun = 6;

// Must stay in ascending order for the binary search in IsCountOfGamesInADimension.
constexpr int64_t kMilestones[] = {1,   2,   3,   4,   5,    10,   20,   30,   40,   50,   100,  200,  300,  400,  500,
                                   600, 700, 800, 900, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};

const char* ScoreRange(int score) {
    constexpr std::pair<int, const char*> kRanges[] = {
        {10, "0-10"},    {20, "10-20"},    {30, "20-30"},    {50, "30-50"},
        {100, "50-100"}, {150, "100-150"}, {200, "150-200"}, {300, "200-300"},
    };
    // The upper bound belongs to its range: 10 gives "0-10" and 11 gives "10-20".
    for (const auto& [highest, name] : kRanges) {
        if (score <= highest) return name;
    }
    return "Over300";
}

void TrackMilestone(const char* event, int64_t count) {
    if (!GameManager::IsCountOfGamesInADimension(count)) return;
    AnalyticsManager::Instance().TrackEvent(event, {{"Game-N", std::to_string(count)}});
}

}  // namespace

void GameManager::StartaNewGame() {
    CurrentGameScore = 0;
    _usedContinueForCurrentGame = false;
    MenuController->GoToGame();
    TrackPlayerStartedGames();
}

void GameManager::SetTutorialModeIsOn(bool on) {
    _runningTutorialMode = on;
    GameView->GamePlay->ForceRebuild = on;
}

void GameManager::EndTutorial() {
    _runningTutorialMode = false;
    // Only the first completion saves; a replayed tutorial finds the flag already set.
    if (!std::exchange(Progress().WasTutorialPlayed, true)) VelmoraPlatform::Instance().SaveGame(false);
}

void GameManager::HandleContinueGame() {
    _usedContinueForCurrentGame = true;
    // False makes GameView put the player back on the track before the countdown, which a resume
    // from pause does not need.
    GameView->AnimTransitionToResume(false);
}

void GameManager::HandleResumeGame() {
    _usedContinueForCurrentGame = true;
    GameView->AnimTransitionToResume(true);
}

void GameManager::ResumeGame() {
    GameView->SetAnimationTrigger("AnimToPlayMode");
    GameView->ResumeGame();
}

void GameManager::StopGame() {
    GameView->SetAnimationTrigger("PlayMode");
    // False skips the continue prompt, and GameView ends the run after a short delay, whereas
    // InitiateGameEnd ends it at once.
    GameView->PrepareEndGame(false);
}

void GameManager::InitiateGameEnd() {
    GameView->EndGame();
    GameView->SetAnimationTrigger("PlayMode");
}

bool GameManager::IsContinueAvailable() const {
    const GameConfig& config = LocalRegistryManager::Config();
    // One way to continue is enough: paying coins, having ads disabled, or a rewarded video that
    // is ready. The platform is asked only when the first two fail.
    const bool hasAWay = config.ContinueCost.Value() > 0 || AreAdsDisabled() ||
                         VelmoraPlatform::Instance().IsRewardedVideoAvailible("ContinueReward");
    return !_usedContinueForCurrentGame && hasAWay && CurrentGameScore.Value() >= config.MinScoreToContinue;
}

void GameManager::ShowScoreCard(bool exitFromPause) {
    VelmoraPlatform& platform = VelmoraPlatform::Instance();
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    const int score = Saturated<int>(CurrentGameScore.Value());
    platform.ReportAchievementSignal("maxScore", score, true, false);
    ConsumedVideoGift = ConsumedQvoGift = false;

    analytics.TrackEvent("ScorePoints", {{"range", ScoreRange(score)}}, static_cast<float>(score));
    const bool isNewHighScore = GetHighScore() < score;
    if (isNewHighScore) {
        GetCurrentSave().HighScore = score;
        analytics.TrackEvent("NewHighScore", {}, static_cast<float>(score));
    }
    platform.SubmitScoreToLeaderBoard(GetHighScore(), GetLeaderboardPlatformId("Main"));

    // Counted before NextSpotOffer, which takes a count below 2 for the first card of the session.
    CountUp(_countOfGamesInSession);
    _spotOfferToDisplay = NextSpotOffer(score, exitFromPause);
    // Scores of 3, 5 and 6 in turn take the counter from 0 to 1, 2 and back to 0.
    AutoReplayTutoPopupCounter = score < kShortRun ? SaturatingAdd(AutoReplayTutoPopupCounter, 1) : 0;
    ScoreCard->Init(score, isNewHighScore, GetHighScore());
    TrackPlayerCompletedGames();
    // Comes after the high score, the changes made by NextSpotOffer and the completed count, so
    // that one save covers them all.
    VelmoraPlatform::Instance().SaveGame(false);

    if (AreAdsDisabled()) return GameEndDisplayInterstitialCB(false);
    platform.DisplayInterstitialAd("LoseGameInterstitial",
                                   std::bind_front(&GameManager::GameEndDisplayInterstitialCB, this));
}

// The flag is ignored: the card opens with or without an ad.
void GameManager::GameEndDisplayInterstitialCB(bool /*displayed*/) {
    MenuController->GoToScoreCard();
    SoundsManager::Instance().PlayMusic(0);
}

void GameManager::TrackPlayerStartedGames() {
    int64_t& started = Progress().StartedGames;
    const bool first = started == 0;
    CountUp(started);
    // The very first start sends no event, though 1 is a milestone; the first completed run does
    // send one.
    if (!first) TrackMilestone("StartedGame", started);
}

void GameManager::TrackPlayerCompletedGames() {
    CountUp(Progress().CompletedGames);
    TrackMilestone("CompletedGame", Progress().CompletedGames);
}

bool GameManager::IsCountOfGamesInADimension(int64_t count) { return std::ranges::binary_search(kMilestones, count); }
