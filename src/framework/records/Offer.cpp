/*
 * Leaves price formatting to the SDK hooks and builds offers for a single character, with price
 * and SKUs at their defaults.
 */
#include "framework/records/Offer.h"

#include "framework/SdkHooks.h"

std::string VelBaseOffer::FormattedPrice() const { return SdkHooks::Instance().FormattedPrice(*this); }

std::shared_ptr<Offer> Offer::CreateCharacterOffer(std::string id) {
    auto offer = std::make_shared<Offer>();
    offer->Content = kCharacter;
    offer->Id = std::move(id);
    offer->Amount = 1;
    return offer;
}
