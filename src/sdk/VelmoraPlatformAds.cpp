/*
 * Takes ad requests from the game, checks them, and hands them to the mediation layer or the
 * canvas. A request stores the caller's callback and the ad space, and the result comes back later
 * through InterstitialCallback or RewardedVideoCB, which record the display, save the registry and
 * tell the caller. Interstitials have their own pair of fields, while rewarded videos and Quorvo
 * share one. Cross promotions bypass these fields and go to the canvas directly.
 */
#include "framework/Debug.h"
#include "framework/records/LocalRegistryManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/ads/AdsMediationManager.h"
#include "sdk/overlay/VelmoraCanvas.h"

namespace {

bool IsActive(std::string_view adSpace) { return LocalRegistryManager::Config().IsAdSpaceActive(adSpace); }

// The member pointers choose which date and play index to stamp, so interstitials and videos keep
// separate records. If LastPlayIdx is 12, the chosen index becomes 12. Saving is left to the
// caller.
void RecordDisplay(std::string_view adSpace, DateTime LocalRegistry::*lastDate, int LocalRegistry::*lastPlayIndex) {
    LocalRegistry& registry = LocalRegistryManager::GetLocalRegistry();
    registry.SetLastAdDisplay(adSpace);
    registry.*lastDate = DateTime::Now();
    registry.*lastPlayIndex = registry.LastPlayIdx;
}

}  // namespace

bool VelmoraPlatform::DisplayInterstitialAd(const std::string& adSpace, AdDisplayCallback adClosedCallback) {
    Debug::Log("Request display of an interstitial for adSpace : " + adSpace);
    // Both are stored before the checks: a refusal answers through the same field, and the ad
    // layer later reports only whether the ad was shown, not for which space.
    _interstitialCB = std::move(adClosedCallback);
    _lastInterstitalAdSpaceRequested = adSpace;

    AdsMediationManager& ads = AdsMediationManager::Instance();
    if (!IsActive(adSpace) || !ads.IsAnInterstitialAvailable()) {
        CallIfSet(_interstitialCB, false);
        return false;
    }
    ads.DisplayInterstitial(adSpace, std::bind_front(&VelmoraPlatform::InterstitialCallback, this));
    return true;
}

void VelmoraPlatform::InterstitialCallback(bool displayed) {
    if (displayed) {
        RecordDisplay(_lastInterstitalAdSpaceRequested, &LocalRegistry::LastInterstitialAd,
                      &LocalRegistry::LastInterstitialAdIdx);
        SaveRegistry();
    }
    // The caller hears last, when the registry already holds this display, so a check made from
    // the callback sees it.
    CallOnce(_interstitialCB, displayed);
}

bool VelmoraPlatform::IsRewardedVideoAvailible(const std::string& adSpace) const {
    return IsActive(adSpace) && AdsMediationManager::Instance().IsRewardedVideAvailable();
}

bool VelmoraPlatform::IsQuorvoAvailable(const std::string& adSpace) const {
    return IsActive(adSpace) && AdsMediationManager::Instance().IsQvoAdAvailable();
}

bool VelmoraPlatform::DisplayRewardedVideo(const std::string& adSpace, RewardedVideoCallback adClosedCallback) {
    Debug::Log("Request display of a rewarded video for adSpace : " + adSpace);
    if (!RequestVideo(adSpace, std::move(adClosedCallback), IsRewardedVideoAvailible(adSpace))) return false;
    AdsMediationManager::Instance().DisplayRewardedVideo(adSpace,
                                                         std::bind_front(&VelmoraPlatform::RewardedVideoCB, this));
    return true;
}

bool VelmoraPlatform::DisplayQuorvo(const std::string& adSpace, RewardedVideoCallback adClosedCallback) {
    Debug::Log("Request display of Quorvo Space : " + adSpace);
    if (!RequestVideo(adSpace, std::move(adClosedCallback), IsQuorvoAvailable(adSpace))) return false;
    // This call passes no ad space. The one that RequestVideo stored is what RewardedVideoCB
    // records.
    AdsMediationManager::Instance().DisplayQvoAd(std::bind_front(&VelmoraPlatform::RewardedVideoCB, this));
    return true;
}

bool VelmoraPlatform::RequestVideo(const std::string& adSpace, RewardedVideoCallback adClosedCallback, bool available) {
    _rVideoClosedCB = std::move(adClosedCallback);
    _lastRVideoAdSpaceRequested = adSpace;
    if (!available) CallIfSet(_rVideoClosedCB, false, false);
    return available;
}

// Being shown and being rewarded are separate: a video that was shown without a reward still
// counts as a display, and the caller gets both values.
void VelmoraPlatform::RewardedVideoCB(bool displayed, bool rewarded) {
    if (displayed) {
        RecordDisplay(_lastRVideoAdSpaceRequested, &LocalRegistry::LastRewardedAd, &LocalRegistry::LastRewardedAdIdx);
        SaveRegistry();
    }
    CallIfSet(_rVideoClosedCB, displayed, rewarded);
}

bool VelmoraPlatform::DisplayCrossPromoInterstitial(AdDisplayCallback adClosedCallback) {
    const std::string adSpace = LocalRegistryManager::Config().CrossPromoAdStrategy;
    VelmoraCanvas& canvas = VelmoraCanvas::Instance();
    // An empty strategy needs no active ad space, but a named one does. In either case the canvas
    // must also have a promotion to show.
    if (!(adSpace.empty() || IsActive(adSpace)) || !canvas.IsCrossPromoAvailible()) {
        CallIfSet(adClosedCallback, false);
        return false;
    }
    canvas.DisplayCrossPromo(std::move(adClosedCallback));
    // The display is recorded as soon as it starts, not when it closes, and the interstitial date
    // and play index stay as they were.
    LocalRegistryManager::GetLocalRegistry().SetLastAdDisplay(adSpace);
    SaveRegistry();
    return true;
}
