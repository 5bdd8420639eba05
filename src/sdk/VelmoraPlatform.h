#pragma once

#include <set>

#include "framework/CallbackInvoker.h"
#include "framework/records/LocalNotificationModel.h"
#include "framework/records/SettingModel.h"
#include "sdk/Callbacks.h"

/// The game's one door to the SDK: start-up, ads, rating, support, restores, saving and notifications.
class VelmoraPlatform final : public Component {
public:
    using EventCallback = CallbackInvoker::EventCallback;

    /// The achievements and the texts.
    static constexpr int CountOfModulesToLoad = 2;

    static VelmoraPlatform& Instance() { return *InstanceSlot<VelmoraPlatform>(); }

    // Start-up.
    /// Calls back a few frames later, whatever the backend does.
    void InitPlatform(EventCallback initComplete);
    void FacebookInitComplete() const;

    // Ads. A display that is refused calls back at once and returns false.
    bool DisplayInterstitialAd(const std::string& adSpace, AdDisplayCallback adClosedCallback);
    bool DisplayRewardedVideo(const std::string& adSpace, RewardedVideoCallback adClosedCallback);
    bool DisplayQuorvo(const std::string& adSpace, RewardedVideoCallback adClosedCallback);
    bool DisplayCrossPromoInterstitial(AdDisplayCallback adClosedCallback);
    bool IsRewardedVideoAvailible(const std::string& adSpace) const;
    bool IsQuorvoAvailable(const std::string& adSpace) const;
    /// There are no banners.
    void DisplayAdBanner(const std::string& /*adSpace*/, const AdDisplayCallback& callback, bool /*displayAtBottom*/) {
        callback(false);
    }
    void HideAdBanner() {}
    // How the ad layer reports back.
    void InterstitialCallback(bool displayed);
    void RewardedVideoCB(bool displayed, bool rewarded);

    // Rating and support.
    bool RatingRequired() const { return false; }
    bool DisplayRatingPopup(RewardedVideoCallback adClosedCallback, bool forceDisplay);
    void OpenSupportURL(bool isFeedBack) const;

    // Offers. Purchases go through InAppManager.
    bool IsInAppStoreAvailable() const { return true; }
    void PurchaseOffer(const std::shared_ptr<Offer>&, const OfferCompleteDelegate&) {}
    bool HasPurchaseNonConsumableOffer(const std::shared_ptr<Offer>&) const { return false; }
    /// The end is reported when the player closes the message that gives the result.
    void RestoreNonConsumableOffers(OfferRestoreDelegate callback);
    /// How the store reports back: a `shared_ptr<Offer>` for each offer, then nothing, or the reason for a failure.
    void RestoreComplete(const std::any& param);

    // Saving, language and plays.
    void SaveGame(bool saveInBackend);
    void ChangeLanguage(const std::string& languageCode);
    void PlayComplete();

    // Achievements and leaderboards.
    void ReportAchievementSignal(std::string_view counter, int val, bool absolute = false, bool allowLower = false);
    void DisplayAchievements();
    void SubmitScoreToLeaderBoard(int score, const std::string& leaderBoardId);
    void ShowStoreLeaderBoard(const std::string& leaderboardId);

    // Local notifications. The body and the title are localization keys.
    void AddNotification(const std::string& id, DateTime dueDate, const std::string& body, const std::string& title);
    void AddNotification(LocalNotificationModel notif);
    void RemoveNotif(const std::string& notifId);
    void RegisterLocalNotifications();
    void EnableLocalNotifications();
    void DisableNotifications();
    bool ShouldRequestForNotifications() const;
    void SetRequestForNotificationsStatus(RequestNotificationsStatus status);
    /// Never calls back.
    void DisplayRequestNotifications(const EventCallback& /*requestCallback*/) {}

private:
    void OnCreate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    void TimeOutSocialAuth(const std::any& param) { OnSocialPlatformInitializationComplete(param); }
    void OnSocialPlatformInitializationComplete(const std::any& param);
    void InitializedBackend(const std::any& param);
    void ModuleLoadingComplete(const std::any& param);
    static void CountLaunch();

    bool RequestVideo(const std::string& adSpace, RewardedVideoCallback adClosedCallback, bool available);
    void OnRestoreEnd();

    static void ScheduleNotification(int notificationID, LocalNotificationModel& notification,
                                     std::set<int>& listOfIds);
    static DateTime GameNotificationsFirstDay();
    static void MoveGameNotificationsFirstDay(DateTime launchTime);
    static std::set<int> GetNotificationsToReset();
    static void CleanUpUnusedNotifications(std::set<int>& allNotifsIDosToRemove, const std::set<int>& newNotifIdsList);

    /// Logs a failure: a full disk must hold up neither the launch nor a screen.
    static void SaveRegistry();

    bool _platformInitialized = false;
    bool startedBackendInit = false;
    int _totalLoadedModules = 0;
    EventCallback _platformLoadComplete;

    AdDisplayCallback _interstitialCB;
    std::string _lastInterstitalAdSpaceRequested;
    RewardedVideoCallback _rVideoClosedCB;
    std::string _lastRVideoAdSpaceRequested;

    int countOfRestored = 0;
    OfferRestoreDelegate _restoreCB;
};
