/*
 * Sells offers through the deposit screen and ties the credit of paid orders to the save.
 * PurchaseInApp files the buyer under the offer's id in _purchases and opens the screen. A paid
 * charge, a failed charge and closed panels all end in CompleteCharge, which looks the buyer up by
 * product id, or passes a paid offer without a buyer to CreditUnclaimed. OnStart must have
 * subscribed to the payment events before a charge can be heard.
 */
#include "sdk/store/InAppManager.h"

#include "cash/DepositInfoUI.h"
#include "cash/FunctionDefine.h"
#include "cash/orders/OrderConfirmer.h"
#include "framework/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/LocalRegistryManager.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "sdk/store/OfferManager.h"
#include "sdk/store/StoreInAppProxy.h"

namespace {

// The coin amount also travels as the id, which is where AsBought reads it back: an offer of 5000
// coins for 4.99 becomes id 5000 with amount 4.99. The amount has to fit an int.
NetWork::Commodity CommodityFor(const Offer& offer) {
    const int amount = static_cast<int>(offer.Amount.Value());
    return {
        .id = amount,
        .amount = offer.DollarValue,
        .extra_items = {{NetWork::Commodity::kGameCurrencyItem, amount}},
        .posision = amount,
        .productId = offer.Id,
    };
}

/// What the crediting entries of older books compare with.
std::string LegacyCreditMark(const VelmoraGameSaveContainer& save) {
    // Entries in older books are compared with this text, so its order and spacing must not
    // change. It needs a container whose GameSave is set.
    return Format("{0} {1} {2} {3}", save.CurrencyAmount.Value(), save.PlayerValue,
                  save.GameSave->OwnedCharacters.size(), save.GameSave->DisabledAds);
}

std::shared_ptr<Offer> AsBought(const std::shared_ptr<Offer>& offer, const NetWork::Commodity& commodity) {
    if (!offer) return nullptr;
    // Works on a copy, so the listed offer keeps its values. If 5000 coins were bought and the
    // offer has since grown to 6000, the copy says 5000.
    auto bought = std::make_shared<Offer>(*offer);
    bought->Amount = commodity.id;
    bought->DollarValue = static_cast<float>(commodity.amount);
    return bought;
}

}  // namespace

void InAppManager::OnStart() {
    FunctionDefine* payments = FunctionDefine::Instance();
    if (!payments) return;
    payments->chargeSuccessCallBackParams1.Subscribe(*this, std::bind_front(&InAppManager::OnChargeSuccess, this));
    payments->chargeFailCallBackParams1.Subscribe(*this, std::bind_front(&InAppManager::OnChargeFailed, this));
    if (OrderConfirmer* orders = OrderConfirmer::Instance()) KeepCreditsInSave(*orders);
}

void InAppManager::KeepCreditsInSave(OrderConfirmer& orders) {
    VelmoraSaveManager& saves = VelmoraSaveManager::Instance();
    // Changes the container in memory only: the number reaches the disk with the next SaveToDisk,
    // and Written then reports it to the confirmer. A number already present is not added twice.
    orders.recordCredit = [](const std::string& number) {
        auto& credited = VelmoraSaveManager::Instance().GameSaveContainer().CreditedOrders;
        if (!credited) credited.emplace();
        if (std::ranges::find(*credited, number) == credited->end()) credited->push_back(number);
    };
    orders.creditMark = [] { return LegacyCreditMark(VelmoraSaveManager::Instance().GameSaveContainer()); };
    saves.Written = [confirmer = Handle(&orders)](const VelmoraGameSaveContainer& save) {
        if (confirmer) confirmer->Saved(save.CreditedOrders.value_or(std::vector<std::string>()));
    };
    VelmoraGameSaveContainer& save = saves.GameSaveContainer();
    // Runs after recordCredit is set, which it needs to enter credits. It must also see
    // CreditedOrders before the list is created below, because an empty list says that no credits
    // are held, while no list says that the save can't tell.
    orders.Settle(save.CreditedOrders, LegacyCreditMark(save));
    // From now on the save says which credits it holds: Settle has put in those that the book holds credited.
    if (!save.CreditedOrders) save.CreditedOrders.emplace();
}

// The screen that asked for a purchase waits for its end, and closing the panels raises no event.
void InAppManager::OnUpdate() {
    // The exchange clears the field before the callback runs, so closing the panels reports false
    // once. The entry in _purchases stays, and an order paid later still reports true.
    if (_offerOnScreen && !PaymentPanel::AnyOpen())
        CompleteCharge({.productId = *std::exchange(_offerOnScreen, std::nullopt)}, false);
}

void InAppManager::PurchaseInApp(std::shared_ptr<Offer> offer, OfferCompleteDelegate callback) {
    if (_isProcessingAPurchase) {
        CallOnce(callback, false, offer);
        return Debug::LogError("A purchase is already running");
    }
    if (!offer) {
        Debug::LogError("Offer is null");
        return CallOnce(callback, false, nullptr);
    }

    const std::string id = offer->Id;
    Debug::Log("Request purchase of : " + id);
    _currentOfferToPurchase = offer;
    // The store's flow answers through this copy, the payment panels through the entry in
    // _purchases.
    _purchaseCallBack = callback;
    // A newer purchase of the same offer replaces the older entry, whose callback hears no more.
    // Entry and id are in place before Show, so that a charge answered while the screen opens
    // finds its buyer.
    _purchases[id] = {offer, std::move(callback)};
    _offerOnScreen = id;
    DepositInfoUI::Instance()->Show(CommodityFor(*offer));
}

void InAppManager::OnChargeSuccess(const NetWork::Commodity& commodity) {
    // A late payment for another offer leaves the field alone, so closing the panels still reports
    // the offer now on screen.
    if (_offerOnScreen == commodity.productId) _offerOnScreen.reset();
    CompleteCharge(commodity, true);
}

// Leaves _offerOnScreen set, since the panels may still be open for another try. The buyer can
// therefore hear false for the failure and false again on closing.
void InAppManager::OnChargeFailed(const NetWork::Commodity& commodity) { CompleteCharge(commodity, false); }

void InAppManager::CompleteCharge(const NetWork::Commodity& commodity, bool purchased) {
    _isProcessingAPurchase = false;
    const auto found = _purchases.find(commodity.productId);
    if (found == _purchases.end()) {
        const auto offer =
            purchased ? AsBought(OfferManager::Instance().GetOfferById(commodity.productId), commodity) : nullptr;
        if (offer && CreditUnclaimed) CreditUnclaimed(*offer);
        return;
    }
    // A copy, because the callback may ask for the same offer again.
    const Purchase purchase = found->second;
    // The entry is not removed, so a second order paid for the same offer reaches this callback
    // too.
    if (purchase.Callback) purchase.Callback(purchased, purchase.Offer);
}

std::string InAppManager::GetFormattedPriceOfInApp(const VelBaseOffer* offer) const {
    if (IsPurchaseOnHold(offer)) return LocalizationManager::Instance().Localize("inapp_price_claim");
    const std::string price = offer ? StoreInAppProxy::Instance().GetInAppLocalizedPrice(offer->Id.Value()) : "";
    // Covers both a null offer and a product for which the store gives no price.
    return price.empty() ? "N/A" : price;
}

bool InAppManager::IsPurchaseOnHold(const VelBaseOffer* offer) const {
    return offer && StoreInAppProxy::Instance().GetPurchaseByOffer(*offer);
}

std::vector<std::shared_ptr<Offer>> InAppManager::GetOffersPendingValidation() const {
    std::vector<std::shared_ptr<Offer>> offers;
    for (const StoreProductPtr& product : StoreInAppProxy::Instance().WaitingValidationPurchases()) {
        // A waiting product whose id is not in the current configuration is left out of the list.
        if (auto offer = LocalRegistryManager::Config().GetOfferById(product->Id)) offers.push_back(std::move(offer));
    }
    return offers;
}

void InAppManager::Reset() {
    // _purchases and _offerOnScreen are not touched, so purchases on the payment panels still get
    // their answer.
    ResetPurchaseProcess();
    _iapReady = false;
    _initializationCallback = nullptr;
}

void InAppManager::ResetPurchaseProcess() {
    FailNextPurchase = false;
    _currentOfferToPurchase = nullptr;
    _pendingProductToValidate = nullptr;
    // Dropped without being called. Whoever ends a purchase has to call it first, as
    // EndStorePurchase does.
    _purchaseCallBack = nullptr;
    _isProcessingAPurchase = false;
}
