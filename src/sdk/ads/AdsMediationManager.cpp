/*
 * Runs full-screen ads and hands their outcome to the caller. A rewarded video keeps its callback
 * in _videoCB, darkens the screen and arms the watchdog; network events stop the watchdog, and
 * closing the video or the watchdog itself ends in TriggerVideoCallback. Qvo ads follow their own
 * path with _QvoCb and end through the events of the Quorvo provider. In both paths a stored
 * callback marks a display as pending and blocks the next request.
 */
#include "sdk/ads/AdsMediationManager.h"

#include <utility>

#include "engine/text/Format.h"
#include "framework/Debug.h"
#include "framework/sound/SoundsManager.h"
#include "sdk/ads/Quorvo.h"
#include "sdk/overlay/VelmoraCanvas.h"

namespace {

// The timer is known by this name alone, so whoever arms or cancels it must use the same one.
constexpr const char* kWatchdog = "ResetAds";
constexpr float kWatchdogSeconds = 4;
/// A network may send the reward just after the closing.
constexpr float kVideoCloseSeconds = 0.5f;

void CancelWatchdog() { CallbackInvoker::Instance().CancelScheduledCallback(kWatchdog); }

void ReturnToGame() {
    VelmoraCanvas::Instance().DisableBlackScreen();
    SoundsManager::Instance().FadeOnMasterVolume();
}

// Null both when the scene has no provider and when the provider is disabled, so callers need one
// test.
Quorvo::Quorvo* AvailableProvider() {
    Quorvo::Quorvo* provider = Quorvo::Quorvo::Instance();
    return provider && provider->Available() ? provider : nullptr;
}

}  // namespace

void AdsMediationManager::Initialize() const {
    if (AvailableProvider()) Debug::Log("Quorvo is setup and ready");
}

void AdsMediationManager::OnApplicationFocus(bool focused) {
    // An ad that plays takes the focus, and may then last as long as it likes.
    if (!focused) CancelWatchdog();
}

void AdsMediationManager::ClearAndResetAds(const std::any&) {
    TriggerInterstitialCallback();
    _interstitialDisplayed = false;
    _currentInterstitialPlacementId.clear();
    WarmUpInterstitial();

    // Both flags are cleared before the callback is triggered, so a video ended by the watchdog is
    // reported as false, false.
    _wastheVideoDisplayed = false;
    _wastheVideoWatchedTillEnd = false;
    TriggerVideoCallback();
    _rewardedVideoWarmupCB = nullptr;
}

// Rewarded videos.

void AdsMediationManager::DisplayRewardedVideo(const std::string& placementId, RewardedVideoCallback callback) {
    Debug::Log("Asking for video display : " + placementId);
    // The refused caller gets a log line only; its callback is not run.
    if (_videoCB) return Debug::LogWarning("Ad not cleared, wait for reinit before requesting another video");

    // The request is recorded before the screen is darkened, because BlackScreenEnabledForVideo
    // reads the placement id and may end the request through _videoCB.
    _currentVideoPlacementId = placementId;
    _wastheVideoDisplayed = _wastheVideoWatchedTillEnd = _videoClosed = false;
    _videoCB = std::move(callback);
    VelmoraCanvas::Instance().EnableBlackScreen([this](const std::any&) { BlackScreenEnabledForVideo(); });
    SoundsManager::Instance().FadeOffMasterVolume();
}

void AdsMediationManager::BlackScreenEnabledForVideo() {
    // An empty id ends the request here. The flags were cleared when it was made, so the callback
    // gets false, false.
    if (_currentVideoPlacementId.empty()) {
        Debug::LogError("Placement id is null when asking to display video");
        return TriggerVideoCallback();
    }
    // Any earlier timer of this name goes first, so the new request gets its full 4 seconds. If no
    // event or loss of focus cancels it by then, ClearAndResetAds ends the request.
    CancelWatchdog();
    CallbackInvoker::Instance().InvokeCallback(std::bind_front(&AdsMediationManager::ClearAndResetAds, this), {},
                                               kWatchdogSeconds, kWatchdog);
}

void AdsMediationManager::OnRVStatusChange(bool available) const {
    Debug::Log(Format("Video availibility changed : is available = {0}", available));
}

void AdsMediationManager::OnRVDisplayStart() {
    _wastheVideoDisplayed = true;
    CancelWatchdog();
    Debug::Log("Video start playing");
}

void AdsMediationManager::OnRVOpened() const {
    CancelWatchdog();
    Debug::Log("RewardedVideo ad view is about to be opened");
}

void AdsMediationManager::OnRVEnded() const { Debug::Log("Video finished playing"); }

// The result is held back for half a second. _videoCB stays set meanwhile, so another video is
// still refused.
void AdsMediationManager::OnRVClosed() {
    Debug::Log("video closed");
    _videoClosed = true;
    CallbackInvoker::Instance().InvokeCallback([this](const std::any&) { HandleVideoCloseEvent(); }, {},
                                               kVideoCloseSeconds, "EndVideoHandler");
}

void AdsMediationManager::HandleVideoCloseEvent() {
    if (!_wastheVideoWatchedTillEnd) Debug::Log("User didn't watch rewarded video till end");
    TriggerVideoCallback();
}

// Both endings of a video meet here. The screen, the sound and the placement id are put back
// before the callback runs, so a video requested from inside it does not have its new state wiped.
void AdsMediationManager::TriggerVideoCallback() {
    ReturnToGame();
    _currentVideoPlacementId.clear();
    _videoClosed = false;
    // std::exchange reads and clears each flag while the arguments are built, before the callback
    // can run. The order is displayed, then watched to the end.
    CallOnce(_videoCB, std::exchange(_wastheVideoDisplayed, false), std::exchange(_wastheVideoWatchedTillEnd, false));
}

// Interstitials.

void AdsMediationManager::DisplayInterstitial(const std::string& placementId, const AdWarmupCallback&) const {
    Debug::Log("Asking for interstitial display : " + placementId);
}

void AdsMediationManager::OnInterstitialDisplaySuccess() {
    Debug::Log("Success display interstitial");
    CancelWatchdog();
    _interstitialDisplayed = true;
}

void AdsMediationManager::OnInterstitialStart() const {
    CancelWatchdog();
    Debug::Log("Interstitial opened");
}

void AdsMediationManager::OnInterstitialReady() const { Debug::Log("Interstitial ready for display"); }
void AdsMediationManager::OnInterstitialRewarded() const { Debug::Log("Interstitial rewarded"); }
void AdsMediationManager::OnInterstitialClicked() const { Debug::Log("Interstitial clicked"); }

// The finished ad's callback comes before the warm-up for the next one.
void AdsMediationManager::OnInterstitialClosed() {
    Debug::Log("Interstitial closed");
    _warmingUpInterstitial = false;
    TriggerInterstitialCallback();
    WarmUpInterstitial();
}

void AdsMediationManager::TriggerInterstitialCallback() {
    ReturnToGame();
    CallOnce(_interstitialCB, _interstitialDisplayed);
}

// Quorvo.

void AdsMediationManager::OnEnable() {
    Quorvo::Events& events = Quorvo::Events::Instance();
    events.OnReady.Subscribe(*this, [this](bool success) { OnQuorvoReady(success); });
    events.OnAdNoReward.Subscribe(*this, [this] { OnQuorvoRewardFailed(); });
    events.OnNoAdAvailable.Subscribe(*this, [this] { OnQuorvoFailedFindingAnAd(); });
    events.OnAdRewarded.Subscribe(*this, [this] { OnQuorvoRewardSuccess(); });
}

void AdsMediationManager::ClearQuorvoListners() const {
    Quorvo::Events& events = Quorvo::Events::Instance();
    events.OnReady.Unsubscribe(*this);
    events.OnAdNoReward.Unsubscribe(*this);
    events.OnNoAdAvailable.Unsubscribe(*this);
    events.OnAdRewarded.Unsubscribe(*this);
}

bool AdsMediationManager::IsQvoAdAvailable() const {
    Quorvo::Quorvo* provider = AvailableProvider();
    return provider && provider->CheckAd();
}

void AdsMediationManager::DisplayQvoAd(RewardedVideoCallback callback) {
    if (_QvoCb) return Debug::LogWarning("Ad of Qvo not cleared, wait for reinit before requesting another ad");
    // Without an ad the caller is answered at once with false, false, and the screen is never
    // darkened.
    if (!IsQvoAdAvailable()) return CallIfSet(callback, false, false);
    _QvoCb = std::move(callback);
    VelmoraCanvas::Instance().EnableBlackScreen([this](const std::any&) { BlackScreenEnabledForQvoAd(); });
}

void AdsMediationManager::BlackScreenEnabledForQvoAd() {
    // The provider is looked up and asked again, since it may have changed while the screen
    // darkened. If it accepts, the outcome comes later through its events; if not, the screen is
    // restored and the caller gets false, false.
    if (Quorvo::Quorvo* provider = AvailableProvider(); provider && provider->AdRequest()) return;
    Debug::LogWarning("Failed requesting Qvo Ad");
    VelmoraCanvas::Instance().DisableBlackScreen();
    CallOnce(_QvoCb, false, false);
}

void AdsMediationManager::OnQuorvoReady(bool success) const {
    Debug::Log(success ? "Quorvo is Ready" : "Quorvo failed Init");
}

void AdsMediationManager::OnQuorvoRewardSuccess() {
    Debug::Log("Quorvo succeeded rewarding");
    EndQvoAd(true);
}

void AdsMediationManager::OnQuorvoRewardFailed() {
    Debug::Log("Quorvo failed to reward");
    EndQvoAd(false);
}

void AdsMediationManager::OnQuorvoFailedFindingAnAd() {
    Debug::Log("Quorvo failed finding an ad to display");
    EndQvoAd(false);
}

void AdsMediationManager::EndQvoAd(bool rewarded) {
    // The events also reach this object when an ad was requested elsewhere, as TestQuorvo does.
    // With no callback pending, the screen is left alone.
    if (!_QvoCb) return;
    VelmoraCanvas::Instance().DisableBlackScreen();
    // One result fills both arguments, so an ad that gave no reward is reported as not displayed
    // either.
    CallOnce(_QvoCb, rewarded, rewarded);
}
