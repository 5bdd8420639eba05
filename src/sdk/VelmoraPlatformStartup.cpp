/*
 * Starts the platform's modules and tells the game when they are ready. InitPlatform keeps the
 * caller's callback, starts ads, sign-in, achievements, localization and analytics, and then
 * records the launch. Achievements and localization report straight to ModuleLoadingComplete,
 * while the backend is started from OnSocialPlatformInitializationComplete and reports through
 * InitializedBackend. The report that brings _totalLoadedModules up to CountOfModulesToLoad ends
 * the start-up and runs the kept callback.
 */
#include "cash/orders/OrderConfirmer.h"
#include "engine/core/Saturate.h"
#include "engine/scene/Node.h"
#include "framework/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/LocalRegistryManager.h"
#include "framework/records/VelmoraSettings.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/achievements/AchievementsManager.h"
#include "sdk/achievements/SocialPlatformsManager.h"
#include "sdk/ads/AdsMediationManager.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "sdk/save/VelmoraServerManager.h"

namespace {

constexpr const char* kSignInTimer = "TimeOutSocialAuth";
constexpr float kShortestSignInWait = 5;

}  // namespace

void VelmoraPlatform::OnCreate() {
    // The first instance keeps the slot. A later one destroys its own node and leaves before it
    // can overwrite the slot.
    if (InstanceSlot<VelmoraPlatform>()) {
        Owner().Destroy();
        return Debug::Log("Velmora GO start called while it already exists");
    }
    InstanceSlot<VelmoraPlatform>() = this;
    VelmoraSettings::Instance();
}

void VelmoraPlatform::OnApplicationFocus(bool focused) {
    SocialPlatformsManager::Instance().OnApplicationFocus(focused);
}
void VelmoraPlatform::OnApplicationPause(bool paused) { SocialPlatformsManager::Instance().OnApplicationPause(paused); }

void VelmoraPlatform::InitPlatform(EventCallback initComplete) {
    if (_platformInitialized) return CallIfSet(initComplete, std::any());
    _platformLoadComplete = std::move(initComplete);
    const EventCallback reportModule = std::bind_front(&VelmoraPlatform::ModuleLoadingComplete, this);

    Debug::Log("Initializing Ads Framework");
    AdsMediationManager::Instance().Initialize();

    // The configured timeout can lengthen the wait but not cut it below the minimum: 3 gives 5,
    // and 12 gives 12.
    const float signInWait = std::max(kShortestSignInWait, LocalRegistryManager::Config().BackendRequestTimeout);
    // Scheduled before Init, which may call back at once: the handler cancels this timer by name
    // and has to find it.
    CallbackInvoker::Instance().InvokeCallback(std::bind_front(&VelmoraPlatform::TimeOutSocialAuth, this), {},
                                               signInWait, kSignInTimer);
    Debug::Log("Initializing Social platform");
    SocialPlatformsManager::Instance().Init(
        std::bind_front(&VelmoraPlatform::OnSocialPlatformInitializationComplete, this));

    Debug::Log("Initializing Achievements");
    AchievementsManager::Instance().LoadAchievementsDefinition(reportModule);
    Debug::Log("Loading Localization");
    LocalizationManager::Instance().LoadLocalization(reportModule);
    Debug::Log("Initializing Analytics");
    AnalyticsManager::Instance().InitAnalytics();
    CountLaunch();
}

void VelmoraPlatform::CountLaunch() {
    LocalRegistry& registry = LocalRegistryManager::GetLocalRegistry();
    const DateTime launchTime = DateTime::Now();
    CountUp(registry.SessionCountTotal);
    // Calendar days are compared, not elapsed hours. A launch at 23:50 and the next at 00:10 fall
    // on two days, so the second sets the day's count to 1 and adds a play day.
    if (registry.LastGameStart.Date() == launchTime.Date()) {
        CountUp(registry.SessionCountThisDay);
    } else {
        registry.SessionCountThisDay = 1;
        CountUp(registry.PlayDayCount);
    }

    const VelmoraSettings& settings = VelmoraSettings::Instance();
    // Any difference counts as a new version, so going back to an older build also resets the
    // install date.
    if (const std::string version = settings.BuildSuffix + settings.GameVersion;
        version != registry.LastPlayedVersion) {
        registry.LastPlayedVersion = version;
        registry.VersionInstallDate = launchTime;
    }
    registry.LastPlayIdxInSession = 0;
    MoveGameNotificationsFirstDay(launchTime);
    // Written after the date comparison above, which needs the previous launch.
    registry.LastGameStart = launchTime;
    SaveRegistry();
}

void VelmoraPlatform::OnSocialPlatformInitializationComplete(const std::any&) {
    // Only the first answer starts the backend. Later calls stop here, so the backend module
    // cannot be started twice from this handler.
    if (std::exchange(startedBackendInit, true)) return;
    CallbackInvoker::Instance().CancelScheduledCallback(kSignInTimer);
    Debug::Log("Initializing Velmora Backend");
    VelmoraServerManager::Instance().InitializeBackend(std::bind_front(&VelmoraPlatform::InitializedBackend, this));
    VelmoraGameSaveContainer& save = VelmoraSaveManager::Instance().GameSaveContainer();
    save.AchievementsProgression.RefreshAchievementsComplitionOnSocialPlatforms();
}

void VelmoraPlatform::InitializedBackend(const std::any& param) {
    // Saves before reporting, because this report may be the last one and run the game's callback.
    SaveGame(true);
    ModuleLoadingComplete(param);
}

void VelmoraPlatform::ModuleLoadingComplete(const std::any&) {
    Debug::Log(Format("callback of finished loading : {0} over {1}", ++_totalLoadedModules, CountOfModulesToLoad));
    // The test is for equality, so a report beyond the expected count is logged and does not
    // finish the start-up again.
    if (_totalLoadedModules != CountOfModulesToLoad) return;

    Debug::Log("Velmora Initialization Complete");
    RegisterLocalNotifications();
    // Set before the callback runs, so a handler that calls InitPlatform again gets its answer at
    // once.
    _platformInitialized = true;
    // Orders that were out when the game last stopped.
    if (OrderConfirmer* orders = OrderConfirmer::Instance()) orders->AskNow();
    CallIfSet(_platformLoadComplete, std::any());
}

void VelmoraPlatform::FacebookInitComplete() const { Debug::Log("Facebook has been initialized"); }
