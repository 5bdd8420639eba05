/*
 * Answers questions about the loaded configuration: whether an ad space may show ads, which offer
 * has an id, and whether the running version is outdated.
 */
#include "framework/records/VelBaseConfigData.h"

#include <algorithm>

#include "framework/Debug.h"
#include "framework/records/GameVersion.h"
#include "framework/records/VelmoraSettings.h"

bool VelBaseConfigData::IsAdSpaceActive(std::string_view adSpace) const {
    // One active strategy is enough, whether it names the space or covers all of them.
    return std::ranges::any_of(AdsStrategies, [&](const AdsStrategy& strategy) {
        return (strategy.AdSpace == adSpace || strategy.AdSpace == AdsStrategy::kEverySpace) &&
               strategy.IsActive(*this);
    });
}

std::shared_ptr<Offer> VelBaseConfigData::GetOfferById(std::string_view offerId) const {
    const std::string id(offerId);
    // Dereferences without a check, relying on `AfterRead` to have removed null offers.
    const auto found = std::ranges::find_if(Offers, [&](const auto& offer) { return offer->Id == id; });
    return found == Offers.end() ? nullptr : *found;
}

bool VelBaseConfigData::IsVersionDepricated(bool& forceUpdate) const {
    // Cleared first, so that each early return and a version that can't be parsed leave it false.
    forceUpdate = false;
    const std::string& gameVersion = VelmoraSettings::Instance().GameVersion;
    if (gameVersion.empty() || MinGameVersion.value_or("").empty() || LastestGameVersion.value_or("").empty())
        return false;
    try {
        const auto current = ParseGameVersion(gameVersion);
        const auto lowest = ParseGameVersion(*MinGameVersion);
        const auto newest = ParseGameVersion(*LastestGameVersion);
        // Comes before the minimum check, so a build ahead of the newest version is not prompted,
        // even if the minimum is higher still.
        if (current > newest) return false;
        forceUpdate = current < lowest;
        // With minimum 1.1.0 and newest 1.3.0, version 1.0.9 is forced to update, while 1.2.0 is
        // prompted only if `promptUpdatePopup` is set.
        return forceUpdate || (current < newest && promptUpdatePopup);
    } catch (const FormatError& error) {
        Debug::LogError(Format("Error in Game version check : {0}", error.what()));
        return false;
    }
}
