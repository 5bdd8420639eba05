/*
 * Keeps the last display of each ad space in a short list searched by name, and passes offer
 * lookups on to the configuration.
 */
#include "framework/records/LocalRegistry.h"

#include <algorithm>

DateTime LocalRegistry::GetLastAdDisplayDate(std::string_view adSpace) const {
    const auto found = std::ranges::find(AdsLastDisplays, adSpace, &AddSpaceDisplay::Space);
    return found == AdsLastDisplays.end() ? DateTime::MinValue() : found->LastDisplay;
}

int LocalRegistry::GetLastAdDisplayPlayIndex(std::string_view adSpace) const {
    const auto found = std::ranges::find(AdsLastDisplays, adSpace, &AddSpaceDisplay::Space);
    // The index lies far below the real ones: at play 3, a space never shown seems 103 plays old.
    return found == AdsLastDisplays.end() ? kNeverDisplayedIndex : found->LastPlayIdx;
}

void LocalRegistry::SetLastAdDisplay(std::string_view adSpace) {
    // A nameless space gets no record.
    if (adSpace.empty()) return;
    const auto found = std::ranges::find(AdsLastDisplays, adSpace, &AddSpaceDisplay::Space);
    AddSpaceDisplay& display = found == AdsLastDisplays.end() ? AdsLastDisplays.emplace_back() : *found;
    display = {std::string(adSpace), DateTime::Now(), LastPlayIdx};
}

std::shared_ptr<Offer> LocalRegistry::GetOfferById(std::string_view offerId) const {
    // A registry not yet filled in by its manager may have no configuration.
    return Config ? Config->GetOfferById(offerId) : nullptr;
}
