#pragma once

#include "engine/core/Services.h"
#include "framework/records/Offer.h"

/// Looks offers up in the configuration.
class OfferManager {
public:
    static OfferManager& Instance() { return Services::Get<OfferManager>(); }

    /// Null when there is no such offer.
    std::shared_ptr<Offer> GetOfferById(std::string_view offerID) const;
    void ProcessNonConsumable(std::string_view offerId) const;
};
