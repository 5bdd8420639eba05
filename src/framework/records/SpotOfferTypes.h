#pragma once

#include "engine/text/EnumNames.h"

/// What a bar on the score card offers.
enum class SpotOfferTypes { RemoveAds, BuyCharacter, PeriodicGift, VideoGift, Gacha, Share, Rate, Challenge, Quorvo };

constexpr auto EnumNames(SpotOfferTypes) {
    return std::array{"RemoveAds", "BuyCharacter", "PeriodicGift", "VideoGift", "Gacha",
                      "Share",     "Rate",         "Challenge",    "Quorvo"};
}
