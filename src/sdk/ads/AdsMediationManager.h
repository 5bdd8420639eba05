#pragma once

#include <any>
#include <string>

#include "engine/scene/Component.h"
#include "sdk/Callbacks.h"

/// Shows full-screen ads behind the dim screen, with a watchdog for a network that never answers.
/// No ad network is connected, so none is ever available.
class AdsMediationManager final : public Component {
public:
    static AdsMediationManager& Instance() { return *InstanceSlot<AdsMediationManager>(); }

    void Initialize() const;
    bool IsRewardedVideAvailable() const { return false; }
    bool IsAnInterstitialAvailable() const { return false; }
    bool IsQvoAdAvailable() const;

    // While a display of one kind runs, another request of that kind is dropped.
    void DisplayRewardedVideo(const std::string& placementId, RewardedVideoCallback callback);
    /// Only logs.
    void DisplayInterstitial(const std::string& placementId, const AdWarmupCallback& callback) const;
    void DisplayQvoAd(RewardedVideoCallback callback);
    /// The watchdog: ends whatever is pending as not shown.
    void ClearAndResetAds(const std::any& param);

    // The ad network's events.
    void OnRVStatusChange(bool available) const;
    void OnRVDisplayStart();
    void OnRVOpened() const;
    void OnRVEnded() const;
    void OnRVClosed();
    void OnInterstitialDisplaySuccess();
    void OnInterstitialRewarded() const;
    void OnInterstitialReady() const;
    void OnInterstitialStart() const;
    void OnInterstitialClicked() const;
    void OnInterstitialClosed();

    // Quorvo's events.
    void OnQuorvoReady(bool success) const;
    void OnQuorvoRewardSuccess();
    void OnQuorvoRewardFailed();
    void OnQuorvoFailedFindingAnAd();

private:
    void OnCreate() override { InstanceSlot<AdsMediationManager>() = this; }
    void OnEnable() override;
    void OnDisable() override { ClearQuorvoListners(); }
    void OnApplicationFocus(bool focused) override;
    void ClearQuorvoListners() const;

    void BlackScreenEnabledForVideo();
    void HandleVideoCloseEvent();
    void TriggerVideoCallback();
    void WarmUpInterstitial() { _warmingUpInterstitial = true; }
    void TriggerInterstitialCallback();
    void BlackScreenEnabledForQvoAd();
    void EndQvoAd(bool rewarded);

    bool _wastheVideoDisplayed = false;
    bool _wastheVideoWatchedTillEnd = false;
    bool _videoClosed = false;
    std::string _currentVideoPlacementId;
    RewardedVideoCallback _videoCB;
    AdWarmupCallback _rewardedVideoWarmupCB;

    bool _warmingUpInterstitial = false;
    bool _interstitialDisplayed = false;
    std::string _currentInterstitialPlacementId;
    AdWarmupCallback _interstitialCB;

    RewardedVideoCallback _QvoCb;
};
