/*
 * Fills a coin pack's button from its offer, starts the purchase on a click and credits the coins
 * once the store reports success. Whatever the result, the button is then filled again.
 */
#include "ui/screens/PurchaseButton.h"

#include "engine/text/Unicode.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/PaidOffers.h"
#include "sdk/store/InAppManager.h"
#include "sdk/store/OfferManager.h"

namespace {

void ShrinkToFit(Text& text) {
    const float room = text.Transform().Size().x;
    const float needed = text.PreferredWidth();
    // A price 250 wide in a room of 200 is scaled to 0.8. Text that is already scaled is left
    // alone, so repeated calls don't shrink it further.
    if (text.Owner().LocalScale() == Vec3(1) && needed > room) text.Owner().SetLocalScale(Vec3(room / needed));
}

void Credit(const Offer& pack) {
    GameManager::Instance().CloseCoinShop();
    PaidOffers::CreditCoinPack(pack);
}

}  // namespace

void PurchaseButton::InitValues() {
    _offer = OfferManager::Instance().GetOfferById(OfferID);
    PriceTag->Value = _offer ? Unicode::LocalNumber(_offer->DollarValue) : "N/A";
    CoinAmount->Value = _offer ? _offer->Amount.ToString() : "";
    if (_offer) ShrinkToFit(*PriceTag);
}

void PurchaseButton::Onclicked() {
    if (!_offer) return;
    InAppManager::Instance().PurchaseInApp(_offer, std::bind_front(&PurchaseButton::OnPurchaseComplete, this));
}

void PurchaseButton::OnPurchaseComplete(bool purchased, const std::shared_ptr<Offer>& offer) {
    if (purchased) Credit(*offer);
    InitValues();
}
