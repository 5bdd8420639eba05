/*
 * Records when each offer type was last displayed and which BG ids are unlocked. Both lists are
 * searched before they grow, so neither gains a second entry for the same offer type or id.
 */
#include "framework/records/GameProgressData.h"

#include <algorithm>

namespace {

// Taking the list as `auto&` serves const and mutable callers alike. The pointer goes into the
// vector, so growing the list may invalidate it.
auto* FindDisplay(auto& displays, SpotOfferTypes offerType) {
    const auto found = std::ranges::find(displays, offerType, &LastSpotOfferDisplay::OfferType);
    return found == displays.end() ? nullptr : &*found;
}

}  // namespace

void GameProgressData::SetLastOfferDisplay(SpotOfferTypes offerType) {
    SetLastOfferDisplay(offerType, DateTime::Now(), PlayIndex);
}

void GameProgressData::SetLastOfferDisplay(SpotOfferTypes offerType, DateTime date, int playIdx) {
    LastSpotOfferDisplay* display = FindDisplay(LastSpotOfferDisplays, offerType);
    if (!display) display = &LastSpotOfferDisplays.emplace_back();
    *display = {offerType, date, playIdx};
}

int GameProgressData::GetLastOfferDisplayPlayIdx(SpotOfferTypes offerType) const {
    const LastSpotOfferDisplay* display = FindDisplay(LastSpotOfferDisplays, offerType);
    return display ? display->PlayIndex : 0;
}

DateTime GameProgressData::GetLastOfferDisplayDate(SpotOfferTypes offerType) const {
    const LastSpotOfferDisplay* display = FindDisplay(LastSpotOfferDisplays, offerType);
    // The earliest date makes a never shown offer look long overdue.
    return display ? display->Date : DateTime::MinValue();
}

void GameProgressData::AddBG(int bgID) {
    if (std::ranges::find(UnlockedBGs, bgID) == UnlockedBGs.end()) UnlockedBGs.push_back(bgID);
}
