/*
 * Checks that a restore callback stays alive while it runs, even when it starts another restore,
 * and that a restored offer nobody waits for is just logged.
 */
#include "scenes/OverlayTest.h"
#include "sdk/overlay/MessagePopup.h"

namespace {

using RestoreTest = OverlayTest;

TEST_F(RestoreTest, ACallbackSurvivesStartingTheNextRestore) {
    auto captured = std::make_shared<int>();
    bool survived = false;
    Sdk().RestoreNonConsumableOffers([captured = std::move(captured), &survived](const std::shared_ptr<Offer>&) {
        const std::weak_ptr<int> watched = captured;
        // The reference is copied to a local because the closure, and its captures with it, could
        // be gone after the next call.
        bool& outcome = survived;
        Sdk().RestoreNonConsumableOffers(nullptr);
        outcome = !watched.expired();
    });
    Overlay().MessagePopup->Close();
    EXPECT_TRUE(survived);
}

TEST_F(RestoreTest, AnOfferThatNobodyWaitsForIsLoggedAndDropped) {
    Sdk().RestoreComplete(Offer::CreateCharacterOffer("Miso"));
    EXPECT_EQ(TakeLogged("Velmora didn't find a callback to restore an offer"), 1);
}

}  // namespace
