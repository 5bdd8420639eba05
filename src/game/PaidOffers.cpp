/*
 * Adds paid offers to the save, thanks the player, and hooks this into the store, the save manager
 * and the order confirmer. Install sets their callbacks: an unclaimed purchase goes to Credit,
 * which handles characters and ad removal itself and leaves the rest to CreditCoinPack. An unsaved
 * game only raises a flag on a component of the game manager's node, which polls each frame for a
 * moment to speak.
 */
#include "game/PaidOffers.h"

#include <algorithm>

#include "cash/orders/OrderConfirmer.h"
#include "engine/core/Saturate.h"
#include "engine/scene/Component.h"
#include "game/GameManager.h"
#include "game/GameViewScript.h"
#include "game/run/GamePlayScript.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/overlay/MessagePopup.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "sdk/store/InAppManager.h"

namespace PaidOffers {
namespace {

// A paused run doesn't count as in play, so credits and the notice may come during a pause.
bool IsRunInPlay() {
    const GameViewScript& view = *GameManager::Instance().GameView;
    return view.Owner().IsActive() && !view.GamePlay->IsPaused();
}

void Credit(const Offer& offer) {
    if (offer.Content == Offer::kCharacter) {
        GameManager::Progress().OwnedCharacters.insert(offer.Id.Value());
        GameManager::GetCurrentSave().PlayerValue += offer.DollarValue;
        GameManager::ReportOwnedCharacters();
        // Comes after both changes, so that one write covers them.
        VelmoraSaveManager::Instance().SaveToDisk();
        VelmoraCanvas::Instance().ShowMessagePopup("thanks_for_purchase");
    } else if (offer.Content == Offer::kRemoveAds) {
        GameManager::Progress().DisabledAds = true;
        GameManager::GetCurrentSave().PlayerValue += offer.DollarValue;
        VelmoraSaveManager::Instance().SaveToDisk();
        VelmoraCanvas::Instance().ShowMessagePopup("no_ads_purchased_msg");
    } else {
        // Any other content is taken for coins, so a new kind of offer needs its own branch above.
        CreditCoinPack(offer);
    }
}

/// Says that progress can't be saved, once the player can read it: outside a run in play, and not over another
/// message, which would hide it.
class UnsavedNotice final : public Component {
public:
    bool Due = false;

private:
    void OnUpdate() override {
        // Due survives both early returns, so the message is put off and not lost. Several
        // failures before it shows still give one message.
        if (!Due || IsRunInPlay()) return;
        VelmoraCanvas& canvas = VelmoraCanvas::Instance();
        if (canvas.MessagePopup->Owner().IsActive()) return;
        Due = false;
        canvas.ShowMessagePopup("save_failed_message");
    }
};

}  // namespace

void CreditCoinPack(const Offer& pack) {
    // A negative amount, say -5, becomes 0, so that a pack can't take coins away.
    const int coins = std::max(Saturated<int>(pack.Amount.Value()), 0);
    VelmoraSaveManager::Instance().GameSaveContainer().PlayerValue += pack.DollarValue;
    GameManager::Instance().GiveCoinReward(coins, "thanks_for_purchase", 1, "", false);
    AnalyticsManager::Instance().TrackResource(TransactionType::Credit, "coins", static_cast<float>(coins), "inapp",
                                               pack.Id.Value());
}

void Install() {
    InAppManager::Instance().CreditUnclaimed = Credit;
    Handle<UnsavedNotice> notice = GameManager::Instance().Owner().Add<UnsavedNotice>();
    // The result tells the caller whether the notice still exists to pass the message on.
    VelmoraSaveManager::Instance().TellUnsaved = [notice] {
        if (notice) notice->Due = true;
        return notice.Get() != nullptr;
    };
    // The test runs each time the confirmer asks, not once at installation.
    if (OrderConfirmer* orders = OrderConfirmer::Instance()) orders->mayCredit = [] { return !IsRunInPlay(); };
}

}  // namespace PaidOffers
