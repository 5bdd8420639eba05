/*
 * Collects product declarations, hands them to the store service with itself as the listener, and
 * keeps reported purchases in a waiting list until they are confirmed. PreInitialize must come
 * before RegisterInApp because it empties the declarations, and Initialize comes last because it
 * passes them on. Purchases are answered as pending, so it is ValidatePurchaseAndClean that
 * finishes them.
 */
#include "sdk/store/StoreInAppProxy.h"

#include "engine/text/EnumNames.h"
#include "framework/Debug.h"
#include "framework/records/Offer.h"
#include "sdk/store/InAppManager.h"

namespace {

// The member pointer selects the string to compare, so one loop serves both product ids and
// transaction ids. The first match wins.
StoreProductPtr FindProduct(const std::vector<StoreProductPtr>& products, std::string StoreProduct::*field,
                            std::string_view value) {
    for (const StoreProductPtr& product : products) {
        if ((*product).*field == value) return product;
    }
    return nullptr;
}

}  // namespace

void StoreInAppProxy::PreInitialize() {
    _iapReady = false;
    _builder.clear();
    _purchasedProductsToValidate.clear();
}

void StoreInAppProxy::RegisterInApp(const Offer& offer) {
    _builder.push_back({
        .Id = offer.Id,
        .Type = offer.IsConsumable ? ProductType::Consumable : ProductType::NonConsumable,
        .StoreIds = {{"GooglePlay", offer.AndroidSKU}, {"AppleAppStore", offer.IOSSKU}},
    });
}

void StoreInAppProxy::Initialize() { Services::Get<StoreService>().Start(*this, _builder); }

void StoreInAppProxy::PurchaseProduct(const std::string& productId) { Controller().StartPurchase(productId); }

StoreProductPtr StoreInAppProxy::GetPurchaseByOffer(const VelBaseOffer& offer) const {
    // Only transaction ids are kept unique in the list, so two waiting purchases may share a
    // product id. This finds the one that was reported first.
    return FindProduct(_purchasedProductsToValidate, &StoreProduct::Id, offer.Id.Value());
}

StoreProductPtr StoreInAppProxy::GetPurchaseByTransactionID(std::string_view transactionID) const {
    return FindProduct(_purchasedProductsToValidate, &StoreProduct::TransactionId, transactionID);
}

std::optional<std::string> StoreInAppProxy::GetPurchaseSKUFromTransactionID(std::string_view tID) const {
    const StoreProductPtr product = GetPurchaseByTransactionID(tID);
    return product ? std::optional(product->StoreSpecificId) : std::nullopt;
}

void StoreInAppProxy::ValidatePurchaseAndClean(std::string_view transactionID) {
    const StoreProductPtr product = GetPurchaseByTransactionID(transactionID);
    if (!product) return Debug::LogError(Format("Product to validate not found :: {0}", transactionID));
    // Comes before the erase because Controller() throws when the store has not started, and the
    // purchase then stays in the list.
    Controller().Confirm(*product);
    // Compares pointers, not contents. The local copy also keeps the product alive once its entry
    // is gone.
    std::erase(_purchasedProductsToValidate, product);
}

void StoreInAppProxy::TryRestorePurchasesForIOS(CallbackInvoker::EventCallback callback) {
    if (!_extensions) return CallOnce(callback, std::any());
    Debug::Log("Requesting restore");
    // Stored before the request, so that an answer arriving during the call finds it. It stays
    // stored because a restore can invoke it several times.
    _restoreCB = std::move(callback);
    _extensions->RestorePurchases([this](bool result) { OnAskForRestoreResult(result); });
}

void StoreInAppProxy::OnStarted(StoreController& controller, StoreExtensions& extensions) {
    _iapReady = true;
    _controller = &controller;
    _extensions = &extensions;
    for (const StoreProductPtr& product : controller.Products()) {
        Debug::Log("Vel :: Got info for inapp :: " + product->StoreSpecificId);
    }
    // Raised after the pointers are set, so a handler can start a purchase at once.
    StoreInitialized.Raise(true);
    Debug::Log("InApp Initlization Complete");
}

void StoreInAppProxy::OnStartFailed(InitializationFailureReason reason) {
    Debug::LogError(Format("Error loading inapp store : {0}", NameOf(reason)));
    _iapReady = false;
    // Without this reset, Controller() would hand out the controller of an earlier start instead
    // of throwing.
    _controller = nullptr;
    _extensions = nullptr;
    StoreInitialized.Raise(false);
}

void StoreInAppProxy::OnStartFailed(InitializationFailureReason reason, const std::string& message) {
    Debug::Log(message);
    OnStartFailed(reason);
}

PurchaseState StoreInAppProxy::OnPurchase(StoreProductPtr product) {
    if (!product) {
        Debug::LogError("Purchase data unconsistant");
    } else {
        // A pending purchase can be reported again. One transaction reported twice makes one entry
        // here but raises the event twice, so handlers must expect repeats.
        if (!GetPurchaseByTransactionID(product->TransactionId)) _purchasedProductsToValidate.push_back(product);
        ProductPurchaseComplete.Raise(product);
    }
    return PurchaseState::Pending;
}

void StoreInAppProxy::OnPurchaseFailed(PurchaseFailureReason reason) { ProductPurchaseFailed.Raise(reason); }

StoreController& StoreInAppProxy::Controller() const {
    if (!_controller) throw std::logic_error("The store has not started");
    return *_controller;
}

void StoreInAppProxy::OnAskForRestoreResult(bool result) {
    Debug::Log(Format("Restore request received answer :: {0}", result));
    if (!result) return RestoreCallack(std::string("LoginFailed"));
    InAppManager::Instance().RestoreNonConsumable([this](const std::any& restored) { RestoreCallack(restored); });
}

void StoreInAppProxy::RestoreCallack(const std::any& restored) const {
    if (_restoreCB) _restoreCB(restored);
}
