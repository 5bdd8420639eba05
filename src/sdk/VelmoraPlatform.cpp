/*
 * Carries out the platform calls that need no ad or notification logic: saving, language, play
 * counts, rating, support, restores, achievements and leaderboards. Most of them pass straight to
 * a manager. A restore is the longer path: it stores the caller's callback, covers the screen, and
 * lets the store report through RestoreComplete until something other than an offer ends it. The
 * caller then hears the end once the result message is closed.
 */
#include "sdk/VelmoraPlatform.h"

#include "engine/core/Saturate.h"
#include "engine/core/Settings.h"
#include "engine/host/Host.h"
#include "engine/text/Url.h"
#include "framework/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/LocalRegistryManager.h"
#include "framework/records/VelmoraSettings.h"
#include "framework/utils/VelmoraUtils.h"
#include "sdk/achievements/SocialPlatformsManager.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "sdk/save/VelmoraServerManager.h"
#include "sdk/store/InAppManager.h"
#include "sdk/store/StoreInAppProxy.h"

void VelmoraPlatform::SaveRegistry() { Debug::Guard(LocalRegistryManager::SaveLocalRegistry); }

void VelmoraPlatform::SaveGame(bool saveInBackend) {
    if (saveInBackend) {
        VelmoraServerManager::Instance().SaveGameToBackend(nullptr);
    } else {
        VelmoraSaveManager::Instance().SaveToDisk();
    }
}

void VelmoraPlatform::ChangeLanguage(const std::string& languageCode) {
    LocalizationManager::Instance().LoadLocalization(languageCode);
}

// The ad code copies LastPlayIdx into the registry when an ad has been shown, so the count raised
// here tells at which play that was.
void VelmoraPlatform::PlayComplete() {
    Debug::Log("Play complete");
    LocalRegistry& registry = LocalRegistryManager::GetLocalRegistry();
    CountUp(registry.LastPlayIdx);
    CountUp(registry.LastPlayIdxInSession);
    SaveRegistry();
}

// Without forceDisplay the callback is called with two false values before this returns. Otherwise
// the canvas takes the callback over. The result tells the caller which of the two happened.
bool VelmoraPlatform::DisplayRatingPopup(RewardedVideoCallback adClosedCallback, bool forceDisplay) {
    if (forceDisplay) {
        VelmoraCanvas::Instance().DisplayRatingPopup(std::move(adClosedCallback));
    } else {
        CallIfSet(adClosedCallback, false, false);
    }
    return forceDisplay;
}

void VelmoraPlatform::OpenSupportURL(bool isFeedBack) const {
    constexpr int kCacheBusters = 100'000;
    const std::string userId = ToText(LocalRegistryManager::GetLocalRegistry().Account.UserId);
    const std::string email;
    // The keys carry their own separators and only the values are escaped. The first key opens the
    // query, so the configured address must not have one already.
    const std::pair<const char*, std::string> query[] = {
        {"?p=", VelmoraUtils::GetCurrentPlateform()},
        {"&u=", userId},
        {"&g=", VelmoraSettings::Instance().GameId},
        {"&e=", email},
        {"&h=", VelmoraUtils::HashData(userId + email)},
        {"&l=", LocalizationManager::Instance().LanguageCodeSuffix()},
        {"&cb=", ToText(Random::Effects().Range(0, kCacheBusters))},
        {"&feedback=", isFeedBack ? "true" : "false"},
    };
    std::string address = Settings::Text("supportUrl");
    for (const auto& [key, value] : query) address += key + Url::Escape(value);
    Host::Instance().OpenUrl(address);
}

void VelmoraPlatform::RestoreNonConsumableOffers(OfferRestoreDelegate callback) {
    // The callback and the count must be set before the switch: on a platform without a store to
    // ask, RestoreComplete runs inside this very call and uses both.
    _restoreCB = std::move(callback);
    countOfRestored = 0;
    VelmoraCanvas::Instance().EnableBlackScreen(nullptr);
    const EventCallback report = std::bind_front(&VelmoraPlatform::RestoreComplete, this);
    switch (Host::Instance().Device().Platform) {
        case Platform::Android: return InAppManager::Instance().RestoreNonConsumable(report);
        case Platform::iOS: return StoreInAppProxy::Instance().TryRestorePurchasesForIOS(report);
        default: return RestoreComplete({});
    }
}

void VelmoraPlatform::RestoreComplete(const std::any& param) {
    // A null offer is no offer: like anything else, it ends the restore.
    if (const auto* offer = std::any_cast<std::shared_ptr<Offer>>(&param); offer && *offer) {
        if (!_restoreCB) return Debug::LogError("Velmora didn't find a callback to restore an offer");
        ++countOfRestored;
        return CallIfSet(_restoreCB, *offer);
    }
    // A failed restore, such as "LoginFailed", ends as one that found nothing, so that the caller hears the end.
    VelmoraCanvas& canvas = VelmoraCanvas::Instance();
    // The black screen goes first, so that the player can see and close the message that the
    // caller's end depends on.
    canvas.DisableBlackScreen();
    canvas.ShowMessagePopup(countOfRestored > 0 ? "restore_x_purchase" : "restore_nopurchase",
                            [this](const std::any&) { OnRestoreEnd(); });
}

void VelmoraPlatform::OnRestoreEnd() { CallIfSet(_restoreCB, nullptr); }

void VelmoraPlatform::ReportAchievementSignal(std::string_view counter, int val, bool absolute, bool allowLower) {
    VelmoraGameSaveContainer& save = VelmoraSaveManager::Instance().GameSaveContainer();
    // This changes the progression in the save container and doesn't call SaveGame itself.
    save.AchievementsProgression.UpdateAchievement(counter, val, absolute, allowLower);
}

void VelmoraPlatform::DisplayAchievements() {
    SocialPlatformsManager& social = SocialPlatformsManager::Instance();
    social.VerifyUserConnectivity = true;
    social.ShowAchievements();
}

void VelmoraPlatform::SubmitScoreToLeaderBoard(int score, const std::string& leaderBoardId) {
    // An empty id means that there is no leaderboard, and the score is dropped without a message.
    if (!leaderBoardId.empty()) SocialPlatformsManager::Instance().SubmitScore(score, leaderBoardId, nullptr);
}

void VelmoraPlatform::ShowStoreLeaderBoard(const std::string& leaderboardId) {
    SocialPlatformsManager& social = SocialPlatformsManager::Instance();
    social.VerifyUserConnectivity = true;
    social.ShowLeaderBoard(leaderboardId);
}
