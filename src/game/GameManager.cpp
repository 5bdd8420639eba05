/*
 * Ties the game's menus to the save, the store and the platform: it starts the platform, keeps the
 * coins, grants and restores offers, and gives the partner gift. Player state is not held here but
 * fetched from the save manager at each use, so changes made elsewhere are seen at once. Coin
 * changes made here pass through AddCurrency and SetCurrency, which keep the display in step with
 * the save. Changing the save in memory does not write it; a save call has to follow.
 */
#include "game/GameManager.h"

#include <algorithm>
#include <charconv>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/host/Host.h"
#include "engine/text/Unicode.h"
#include "engine/tween/Tweens.h"
#include "framework/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/LocalRegistryManager.h"
#include "game/MenuTransitionsController.h"
#include "game/PaidOffers.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "sdk/store/OfferManager.h"
#include "ui/screens/HomeMenuController.h"
#include "ui/screens/OptionsScreenManager.h"
#include "ui/screens/PimloSelectMenuController.h"
#include "ui/screens/RewardPopup.h"
#include "ui/widgets/BitmapDigitDisplay.h"

namespace {

constexpr float kRemoveAdsDelay = 1.5f;

// Compared with a model name in lower case, so entries must be in lower case too. The last one
// lets the gift be tried in the editor.
constexpr const char* kPartnerDevices[] = {"nerio", "lumiqa", "windowseditor"};
constexpr int kGamesBeforeGift = 2;

}  // namespace

VelmoraGameSaveContainer& GameManager::GetCurrentSave() { return VelmoraSaveManager::Instance().GameSaveContainer(); }

GameProgressData& GameManager::Progress() { return VelmoraSaveManager::Instance().Progress(); }

void GameManager::Save() { VelmoraSaveManager::Instance().SaveToDisk(); }

void GameManager::OnCreate() {
    // The first manager stays. A later one destroys its own owner and leaves the slot alone.
    if (InstanceSlot<GameManager>()) return Owner().Destroy();
    InstanceSlot<GameManager>() = this;
}

void GameManager::OnStart() {
    PaidOffers::Install();
    VelmoraPlatform::Instance().InitPlatform(std::bind_front(&GameManager::VelmoraInitializationComplete, this));
    // The grant at each launch is no purchase: without an offer it turns ads off and adds no money spent.
    const auto removeAds = [this] { OnRemoveAdsPurchaseComplete(true, nullptr); };
    // Unscaled time lets the delay run out even while the game's clock is slowed or stopped.
    Tweens::DelayedCall(*this, kRemoveAdsDelay, removeAds, TimeBase::Unscaled);
}

void GameManager::VelmoraInitializationComplete(const std::any&) {
    Debug::Log("GameManager received vel's end init");
    MenuController->GoToHomeMenu(false);
}

// A saved score beyond the range of int comes back as the nearest limit instead of wrapping round.
int GameManager::GetHighScore() { return Saturated<int>(GetCurrentSave().HighScore.Value()); }

// Offers of other kinds pass the test, so a configuration without any character offer counts as
// complete.
bool GameManager::AreAllCharsInOffersUnlocked() {
    return std::ranges::all_of(LocalRegistryManager::Config().Offers, [](const auto& offer) {
        return offer->Content != Offer::kCharacter || IsCharacterOwned(offer->Id);
    });
}

void GameManager::ReportOwnedCharacters() {
    VelmoraPlatform& platform = VelmoraPlatform::Instance();
    // One owned character is left out of the count, so three owned report 2. The cast comes before
    // the subtraction, so an empty set gives -1 and not a huge unsigned number.
    const int unlocked = static_cast<int>(Progress().OwnedCharacters.size()) - 1;
    platform.ReportAchievementSignal("UnlockedAdventurers", unlocked, true, false);
    platform.ReportAchievementSignal("UnlockedAllAdventurers", AreAllCharsInOffersUnlocked() ? 1 : 0, true, true);
}

// An id that is not in the list falls back to the name "leaderboard".
std::string GameManager::GetLeaderboardPlatformId(std::string_view leaderboardId) const {
    const auto found = std::ranges::find(LeaderboardDefList, leaderboardId, &LeaderboardDefinition::Id);
    return found == LeaderboardDefList.end() ? "leaderboard" : found->AndroidId;
}

// Callers must hand over the item only when this returns true. By then the coins are taken and the
// save is written.
bool GameManager::SpendCurrency(int64_t amount, const std::string& itemType, const std::string& itemId) {
    // A price comes from the configuration, which a damaged file may have filled in: a negative one would pay out.
    if (amount < 0) {
        Debug::LogWarning(Format("A price of {0} coins for {1} was refused", amount, itemId));
        return false;
    }
    // A balance equal to the price is enough. With 80 coins and a price of 100 nothing is taken,
    // and the shop opens instead.
    if (GetCurrentSave().CurrencyAmount.Value() < amount) {
        OpenCoinShop();
        return false;
    }
    CoinSpendSound->Play();
    AddCurrency(-amount, true);
    AnalyticsManager::Instance().TrackResource(TransactionType::Debit, "coins", static_cast<float>(amount), itemType,
                                               itemId);
    return true;
}

// Taking 80 from a balance of 50 leaves 0, and taking 10 from -20 leaves -20, whereas adding 50 to
// -20 gives 30. Sums saturate, so a huge reward cannot wrap into a debt.
void GameManager::AddCurrency(int64_t amount, bool save) {
    const int64_t balance = GetCurrentSave().CurrencyAmount;
    const int64_t sum = SaturatingAdd(balance, amount);
    // Taking coins stops at zero, or at a balance that a file has already left below it.
    SetCurrency(amount < 0 ? std::max(sum, std::min<int64_t>(balance, 0)) : sum);
    if (save) Save();
}

// Changes the save in memory only. The display reads its number from there, so it has to be
// refreshed after the assignment.
void GameManager::SetCurrency(int64_t amount) {
    GetCurrentSave().CurrencyAmount = amount;
    UpdateCurrencyDisplay();
}

void GameManager::UpdateCurrencyDisplay() { CurrencyDisplay->SetValue(GetCurrentSave().CurrencyAmount); }

void GameManager::GiveCoinReward(int amount, const std::string& titleKey, int stars, const std::string& doubleAdSpace,
                                 bool askForNotifications) {
    RewardPopup->Init(titleKey, amount, stars, doubleAdSpace, askForNotifications);
    // The coins are added and saved as soon as the popup is set up, without waiting for the player
    // to close it.
    AddCurrency(amount, true);
}

void GameManager::OpenCoinShop() {
    // Listeners are told before the menu moves, and CloseCoinShop keeps the same order.
    OnCoinShopOpened.Raise();
    MenuController->GoToCoinShop();
}

void GameManager::CloseCoinShop() {
    OnCoinShopClosed.Raise();
    MenuController->CloseCoinShop();
    // A character selection menu that is not active keeps its flag as it was.
    if (CharacterSelectionMenu->Owner().IsActive()) CharacterSelectionMenu->IsClosable = true;
}

void GameManager::OpenCredits() { MenuController->GoToCredits(); }

void GameManager::ReturnToHomeMenu(bool playSwoosh) { MenuController->GoToHomeMenu(playSwoosh); }

void GameManager::ChangeLanguageTo(const std::string& languageCode) {
    Debug::Guard([&] { VelmoraPlatform::Instance().ChangeLanguage(languageCode); });
    // The screens are refreshed after the change, so that they pick up texts in the new language.
    HomeMenu->UpdateDisplay();
    OptionsScreen->OnLanguageSelected();
}

// A purchase that failed changes and saves nothing, but the spot offer is refreshed either way.
void GameManager::OnRemoveAdsPurchaseComplete(bool purchased, const std::shared_ptr<Offer>& offer) {
    if (purchased) {
        Progress().DisabledAds = true;
        if (offer) GetCurrentSave().PlayerValue += offer->DollarValue;
        Save();
    }
    RefreshSpotOffer(SpotOfferTypes::RemoveAds);
}

void GameManager::RestoreOffers(CallbackInvoker::EventCallback completion) {
    // Stored before the request goes out, so it is in place for whatever answer comes. A second
    // call replaces a completion that is still waiting.
    _restorePurchasesComplete = std::move(completion);
    VelmoraPlatform::Instance().RestoreNonConsumableOffers(std::bind_front(&GameManager::OnOfferRestored, this));
}

// Called with one offer at a time; a null offer marks the end and runs the stored completion.
// Unlike a purchase, a restored offer adds nothing to PlayerValue.
void GameManager::OnOfferRestored(const std::shared_ptr<Offer>& offer) {
    if (!offer) return CallOnce(_restorePurchasesComplete, std::any());

    const std::string id = offer->Id;
    Debug::Log("Restoring : " + id);
    if (offer->Content == Offer::kCharacter) {
        Debug::Log("Adding Character : " + id);
        Progress().OwnedCharacters.insert(id);
    } else if (offer->Content == Offer::kRemoveAds) {
        Progress().DisabledAds = true;
    }
    // Saving after each offer keeps what has been restored so far if the rest never arrives.
    Save();
}

void GameManager::CheckAndGiftNerioUsers() {
    if (!ShouldGiveNerioGift()) return;
    // Owning the first of these characters is what stops the gift from being given again, so no
    // separate flag is kept.
    Progress().OwnedCharacters.insert(std::begin(kGiftCharacters), std::end(kGiftCharacters));
    VelmoraPlatform::Instance().SaveGame(false);
    NerioGiftPopup->SetActive(true);
}

// More than a question: a true answer also reports the gift as claimed. Call it only when the gift
// follows.
bool GameManager::ShouldGiveNerioGift() {
    if (LocalRegistryManager::GetLocalRegistry().LastPlayIdxInSession == 0 || IsCharacterOwned(kGiftCharacters[0]) ||
        Progress().CompletedGames < kGamesBeforeGift || !LocalRegistryManager::Config().IsAdSpaceActive("NerioPromo")) {
        return false;
    }
    const DeviceInfo& device = Host::Instance().Device();
    const std::string model = Unicode::ToLower(device.Platform == Platform::Editor ? "WindowsEditor" : device.Model);
    // A partner's name may stand anywhere in the model name, so longer model names match too.
    const auto isPartner = [&](const char* name) { return model.find(name) != std::string::npos; };
    if (std::ranges::none_of(kPartnerDevices, isPartner)) return false;

    AnalyticsManager::Instance().TrackEvent("ClaimNerioSpecialGift", {{"deviceModel", model}});
    return true;
}

std::string GameManager::GetRandomCompliment() {
    const std::string countText = Localize("compliment_Count");
    int count = 0;
    int pick = 0;
    if (std::from_chars(countText.data(), countText.data() + countText.size(), count).ec == std::errc()) {
        // The range leaves out its upper end, so a count of 12 gives picks from 1 to 12.
        pick = Random::Effects().Range(0, count) + 1;
    } else {
        Debug::Log("could not parse count of compliments list");
    }
    // The number is padded to two digits, so pick 3 reads "compliment_03". If the count could not
    // be parsed, pick is still 0 and the key is "compliment_00".
    return Localize(Format("compliment_{0:00}", pick));
}
