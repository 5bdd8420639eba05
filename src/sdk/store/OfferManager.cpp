/*
 * Forwards each offer lookup to the local registry and logs the id first, so a failed search still
 * leaves a trace in the log.
 */
#include "sdk/store/OfferManager.h"

#include "framework/Debug.h"
#include "framework/records/LocalRegistryManager.h"

std::shared_ptr<Offer> OfferManager::GetOfferById(std::string_view offerID) const {
    Debug::Log(Format("Looking for offer :: {0}", offerID));
    return LocalRegistryManager::GetLocalRegistry().GetOfferById(offerID);
}

void OfferManager::ProcessNonConsumable(std::string_view offerId) const {
    GetOfferById(offerId);
    Debug::Log(Format("Processing offer : {0}", offerId));
}
