#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/CallbackInvoker.h"
#include "framework/records/GameProgressData.h"
#include "framework/records/Offer.h"
#include "sdk/achievements/LeaderboardDefinition.h"

class AudioSource;
class BitmapDigitDisplay;
class GameViewScript;
class HomeMenuController;
class MenuTransitionsController;
class OptionsScreenManager;
class PimloGacha;
class PimloSelectMenuController;
class RewardPopup;
class ScoreCardScript;
struct VelmoraGameSaveContainer;

/// The game's controller: start-up and coins, missions, the flow of a run, and the score card's spot offers.
/// Each of the four has a source file of its own.
class GameManager final : public Component {
public:
    /// Given to the owners of a partner's phones.
    static constexpr const char* kGiftCharacters[] = {"Quenby", "Rusko"};

    static GameManager& Instance() { return *InstanceSlot<GameManager>(); }

    static VelmoraGameSaveContainer& GetCurrentSave();
    static GameProgressData& Progress();
    static void Save();

    Handle<MenuTransitionsController> MenuController;
    Handle<HomeMenuController> HomeMenu;
    Handle<GameViewScript> GameView;
    Handle<ScoreCardScript> ScoreCard;
    Handle<OptionsScreenManager> OptionsScreen;
    Handle<PimloGacha> Gacha;
    Handle<PimloSelectMenuController> CharacterSelectionMenu;
    Handle<::RewardPopup> RewardPopup;
    Handle<Node> NerioGiftPopup;
    Handle<BitmapDigitDisplay> CurrencyDisplay;
    Handle<AudioSource> CoinSpendSound;
    std::vector<LeaderboardDefinition> LeaderboardDefList;

    Event<> OnCoinShopOpened;
    Event<> OnCoinShopClosed;

    SecureValue<int64_t> CurrentGameScore;
    /// Short runs in a row.
    int AutoReplayTutoPopupCounter = 0;
    /// The character on offer on the score card, if any.
    std::shared_ptr<Offer> InstaBuyCharacterSpot;
    bool ConsumedVideoGift = false;
    bool ConsumedQvoGift = false;

    // What the player has.
    static bool AreAdsDisabled() { return Progress().DisabledAds; }
    static int GetHighScore();
    static bool IsCharacterOwned(const std::string& id) { return Progress().OwnedCharacters.contains(id); }
    static bool AreAllCharsInOffersUnlocked();
    /// Tells the achievements how many characters are owned now.
    static void ReportOwnedCharacters();
    std::string GetLeaderboardPlatformId(std::string_view leaderboardId) const;

    // Coins.
    /// With too few coins it opens the coin shop instead.
    bool SpendCurrency(int64_t amount, const std::string& itemType, const std::string& itemId);
    void AddCurrency(int64_t amount, bool save);
    void SetCurrency(int64_t amount);
    void UpdateCurrencyDisplay();
    /// Credits the coins at once, and shows the reward popup. An empty ad space offers no doubling.
    void GiveCoinReward(int amount, const std::string& titleKey, int stars, const std::string& doubleAdSpace,
                        bool askForNotifications);

    // Screens.
    void OpenCoinShop();
    void CloseCoinShop();
    void UnavailableStoreMessageClosed(const std::any& = {}) { OnCoinShopClosed.Raise(); }
    void OpenCredits();
    void ReturnToHomeMenu(bool playSwoosh);
    void ChangeLanguageTo(const std::string& languageCode);

    // Purchases and gifts.
    void OnRemoveAdsPurchaseComplete(bool purchased, const std::shared_ptr<Offer>& offer);
    void RestoreOffers(CallbackInvoker::EventCallback completion);
    void CheckAndGiftNerioUsers();
    static bool ShouldGiveNerioGift();
    static std::string GetRandomCompliment();

    // Missions.
    static void StartNewMission();
    /// Counts only toward the current mission. An empty context matches any.
    static void UpdateMission(std::string_view id, int value, bool absolute, std::string_view context);
    static std::string MissionCaption();
    static DateTime MissionEnd();
    static bool IsMissionClaimable();

    // The flow of a run.
    void StartaNewGame();
    void HandleContinueGame();
    void HandleResumeGame();
    void ResumeGame();
    void StopGame();
    void InitiateGameEnd();
    void ShowScoreCard(bool exitFromPause);
    bool IsContinueAvailable() const;
    static bool IsCountOfGamesInADimension(int64_t count);

    // The tutorial.
    bool TutorialModeIsOn() const { return _runningTutorialMode || !IsTutorialPlayed(); }
    void SetTutorialModeIsOn(bool on);
    static bool IsTutorialPlayed() { return Progress().WasTutorialPlayed; }
    void ForceTutorialMode() { _runningTutorialMode = true; }
    void EndTutorial();

    // Spot offers.
    /// One to three different offers, in the order of their bars.
    std::vector<SpotOfferTypes> NextSpotOffer(int score, bool exitFromPause);
    const std::vector<SpotOfferTypes>& SpotOffersToDisplay() const { return _spotOfferToDisplay; }
    /// -1 when it is not on the score card.
    int GetIndexOfSpotOffer(SpotOfferTypes type) const;
    void HandleSpotOffer(int index);
    static bool DidAlreadyAutoReward() { return Progress().DidAutoReward; }
    static bool ShouldDisplayTutoGacha();
    /// Negative once the gift is due.
    static TimeSpan NextPeriodicGift();
    static bool IsPeriodicGiftReady() { return NextPeriodicGift() <= TimeSpan(); }
    /// Null when none is left.
    static std::shared_ptr<Offer> GetRandomPurchasableCharacter(bool notOwnedOnly);

    void OnInstaBuyCatComplete(bool purchased, const std::shared_ptr<Offer>& offer);
    void RewardedVideoDisplayFinishCallback(bool displayed, bool validated);
    void QvoRewardCallback(bool displayed, bool validated);
    void OnRatingClosed(bool displayed, bool validated);

private:
    void OnCreate() override;
    void OnStart() override;
    void VelmoraInitializationComplete(const std::any&);
    void OnOfferRestored(const std::shared_ptr<Offer>& offer);

    static void TrackPlayerStartedGames();
    static void TrackPlayerCompletedGames();
    void GameEndDisplayInterstitialCB(bool displayed);

    static bool CanAffordGacha();
    bool NoteMissionProgress();
    void GivePeriodicGift();
    void FinishVideoGift(SpotOfferTypes type, bool& consumed, bool displayed, bool validated);
    void RefreshSpotOffer(SpotOfferTypes type);

    std::vector<SpotOfferTypes> _spotOfferToDisplay;
    CallbackInvoker::EventCallback _restorePurchasesComplete;
    int _countOfGamesInSession = 0;
    int64_t _lastMissionProgress = 0;
    bool _usedContinueForCurrentGame = false;
    bool _runningTutorialMode = false;
};
