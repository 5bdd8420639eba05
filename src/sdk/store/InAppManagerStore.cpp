/*
 * Runs the platform store's side of InAppManager: starting it, having purchases validated and
 * restoring non-consumables. Initialize registers the offers and StartStore listens for the
 * store's events. A completed product is sent for validation while a purchase is running;
 * otherwise a non-consumable is held for RestoreNonConsumable. The validation handlers lead to
 * SuccessPurchaseProcess or FailPurchaseProcess, and EndStorePurchase then gives _purchaseCallBack
 * its result and clears the shared purchase state. Restoring sends one product at a time, and each
 * reply starts the next.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/host/Host.h"
#include "framework/Debug.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/commands/GameCommandManager.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "sdk/store/InAppManager.h"
#include "sdk/store/OfferManager.h"
#include "sdk/store/StoreInAppProxy.h"

namespace {

// Purchases and restores send the same command and differ only in the handler that takes the
// reply.
void SendValidation(const Offer& offer, const StoreProduct& product, const CommandResultDelegate& handler) {
    const PurchaseModel model{product.TransactionId, offer.Id, offer.DollarValue, product.Receipt};
    GameCommandManager::RunGameCommand<PurchaseValidationResult>("InAppValidation", model, handler,
                                                                 /*disableUpdateCheck=*/true);
}

// The price in dollars and the id come from the offer, the currency and local price from the
// store's product, and the receipt and signature from the validation result.
void Track(const Offer& offer, const StoreProduct& product, const PurchaseValidationResult& result) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.TrackDesign("PurchaseIAP", {}, {{"IAPid", product.StoreSpecificId}});
    analytics.TrackPurchase(offer.DollarValue, product.CurrencyCode, product.LocalizedPrice, offer.Id.Value(),
                            product.StoreSpecificId, "", result.receipt, result.signature);
}

template <class... Args>
void SubscribeOnce(Event<Args...>& event, const Object& owner, typename Event<Args...>::Listener listener) {
    // Drops the owner's earlier listener first, so that starting the store again does not make it
    // hear each event twice.
    event.Unsubscribe(owner);
    event.Subscribe(owner, std::move(listener));
}

}  // namespace

void InAppManager::Initialize(const std::vector<std::shared_ptr<Offer>>& offers,
                              CallbackInvoker::EventCallback initCallback) {
    Debug::Log("Initializing Inapp Manager");
    if (offers.empty()) {
        // Answered before Reset, and through the parameter, because Reset clears the stored
        // callback.
        CallOnce(initCallback, false);
        return Reset();
    }
    _initializationCallback = std::move(initCallback);
    _isProcessingAPurchase = false;
    _pendingProductToValidate = nullptr;
    _currentOfferToPurchase = nullptr;
    if (_iapReady) return;

    StoreInAppProxy& store = StoreInAppProxy::Instance();
    store.PreInitialize();
    for (const auto& offer : offers) {
        // Registration has to be complete before StartStore runs, and offers that are not in-app
        // products never reach the store.
        if (offer->IsAnInApp()) store.RegisterInApp(*offer);
    }
    if (std::ranges::any_of(offers, &Offer::IsAnInApp)) {
        // Before the start, because a store that fails may say so at once.
        _iapReady = true;
        StartStore();
    } else {
        CallOnce(_initializationCallback, false);
        _iapReady = true;
    }
}

void InAppManager::StartStore() {
    StoreInAppProxy& store = StoreInAppProxy::Instance();
    SubscribeOnce(store.StoreInitialized, *this, std::bind_front(&InAppManager::StoreInitialized, this));
    SubscribeOnce(store.ProductPurchaseComplete, *this,
                  std::bind_front(&InAppManager::OnProductPurchaseComplete, this));
    SubscribeOnce(store.ProductPurchaseFailed, *this, std::bind_front(&InAppManager::OnProductPurchaseFailed, this));
    // Comes last, because the store may answer from within this call, and the listeners must
    // already be there to hear it.
    store.Initialize();
}

void InAppManager::StoreInitialized(bool succeeded) {
    Debug::Log(Format("store succes init : {0}", succeeded));
    if (succeeded) {
        // After a failure the listener stays, so a later success reported by the store can still
        // set _iapReady.
        StoreInAppProxy::Instance().StoreInitialized.Unsubscribe(*this);
    } else {
        Debug::LogError("Failed to init Store");
    }
    _iapReady = succeeded;
    CallOnce(_initializationCallback, succeeded);
}

// What happens depends on whether a purchase is running and on the product's type. During a
// purchase the product is taken to be the one asked for and is validated against
// _currentOfferToPurchase. Without one, a non-consumable is kept until the player asks for a
// restore, and other types are only logged.
void InAppManager::OnProductPurchaseComplete(const StoreProductPtr& product) {
    Debug::Log("OnProductPurchaseComplete");
    if (_isProcessingAPurchase) {
        Debug::Log("A purchase is being processed");
        _pendingProductToValidate = product;
        ValidateInAppPurchase(*product);
    } else if (product->Type != ProductType::NonConsumable) {
        Debug::Log(Format("no purchase is being processed. {0} {1} {2}", product->Id, product->StoreSpecificId,
                          product->TransactionId));
    } else {
        Debug::Log("received a receipt for a non consumable");
        auto& held = _nonConsumableOffersToValidate;
        // Compared by product id, so when the store reports the same product twice, only the first
        // report is held.
        if (std::ranges::count(held, product->Id, &StoreProduct::Id) == 0) held.push_back(product);
    }
}

void InAppManager::OnProductPurchaseFailed(PurchaseFailureReason reason) {
    Debug::Log(Format("Failed purchase with error : {0}", NameOf(reason)));
    VelmoraCanvas::Instance().DisableBlackScreen();
    // Ends the purchase at once, without a message popup, unlike a failed validation.
    EndStorePurchase(false);
}

void InAppManager::ValidateInAppPurchase(const StoreProduct& product) {
    // Without a current offer there is no id or price to send, so the player gets the general
    // error message and no request goes out.
    if (!_currentOfferToPurchase) return FailPurchaseProcess(false);
    SendValidation(*_currentOfferToPurchase, product, std::bind_front(&InAppManager::PurchaseValidationCallback, this));
}

void InAppManager::ValidateEditorPurchase() {
    // A forced failure picks at random between the two failure messages. The flag lasts until
    // ResetPurchaseProcess clears it, which after a failure happens when the popup is closed.
    FailNextPurchase ? FailPurchaseProcess(Random::Effects().Range(0, 2) == 1) : SuccessPurchaseProcess();
}

void InAppManager::PurchaseValidationCallback(const std::any& response, RequestResultType status,
                                              const std::string& error) {
    if (status != RequestResultType::Success) {
        Debug::LogError("Purchase validation request ended with an error :: " + error);
        // A request that failed says nothing about the purchase itself, so this shows the general
        // error and not the message for a rejected purchase.
        return FailPurchaseProcess(false);
    }
    Debug::Log("Validation request is successfull");
    // The pointer is valid only during this call, because the object that owns it is a temporary.
    // The callee must not store it.
    CallBackSuccessOfServerValidation(ResponseAs<PurchaseValidationResult>(response).get());
}

void InAppManager::CallBackSuccessOfServerValidation(const PurchaseValidationResult* result) {
    StoreInAppProxy& store = StoreInAppProxy::Instance();
    // Null both when the reply had no result and when the store does not know the transaction. The
    // log tells the two apart, and the player sees the same message.
    const StoreProductPtr product = result ? store.GetPurchaseByTransactionID(result->TransactionId) : nullptr;
    if (!product) {
        Debug::LogError(result ? "Purchase validation failed with null product"
                               : "Purchase validation failed with no result.");
        return FailPurchaseProcess(false);
    }
    // Consumables are cleaned up on every platform, and on iOS the other types are too; a
    // non-consumable elsewhere is left as it is. This comes before the verdict is looked at, so a
    // rejected purchase is cleaned up as well.
    if (product->Type == ProductType::Consumable || Host::Instance().Device().Platform == Platform::iOS) {
        store.ValidatePurchaseAndClean(result->TransactionId);
    }
    if (!result->purchaseIsValid) {
        Debug::Log("server unvalidated purchase, fail validation");
        return FailPurchaseProcess(true);
    }
    // A result already marked as logged is not tracked again, so one purchase is not counted
    // twice.
    if (_currentOfferToPurchase && !result->logged) Track(*_currentOfferToPurchase, *product, *result);
    VelmoraPlatform::Instance().SaveGame(true);
    SuccessPurchaseProcess();
}

void InAppManager::SuccessPurchaseProcess() {
    VelmoraCanvas::Instance().DisableBlackScreen();
    EndStorePurchase(true);
}

// The argument selects the message: true means that the backend rejected the purchase, and adds a
// button to contact support; false means that it could not be checked. In both cases the purchase
// stays open until the popup is dealt with, and only then does EndStorePurchase report false to
// the buyer.
void InAppManager::FailPurchaseProcess(bool purchaseIsUnValid) {
    VelmoraCanvas& canvas = VelmoraCanvas::Instance();
    canvas.DisableBlackScreen();
    const auto onClosed = [this](const std::any&) { OnErrorMessageClosed(); };
    if (!purchaseIsUnValid) return canvas.ShowMessagePopup("inapp_errormessage_purchaseerror", onClosed);

    const auto onContact = [this](const std::any&) { ContactSupportClick(); };
    canvas.ShowMessagePopup("inapp_errormessage_purchaseunvalid", onClosed, "no_button", /*useActionButton=*/true,
                            /*closeOnAction=*/true, onContact, "contact_support_button");
}

void InAppManager::ContactSupportClick() {
    VelmoraPlatform::Instance().OpenSupportURL(false);
    OnErrorMessageClosed();
}

void InAppManager::EndStorePurchase(bool purchased) {
    // The callback has to run before the reset, which drops both it and the offer. It gets its own
    // shared pointer, so the offer stays alive even if the callback replaces
    // _currentOfferToPurchase.
    CallOnce(_purchaseCallBack, purchased, std::shared_ptr(_currentOfferToPurchase));
    ResetPurchaseProcess();
}

void InAppManager::RestoreNonConsumable(CallbackInvoker::EventCallback callback) {
    // With nothing held, the empty value that marks the end of a restore is sent at once.
    if (_nonConsumableOffersToValidate.empty()) return CallOnce(callback, std::any());
    _restorePurchasesCB = std::move(callback);
    RestoreNext();
}

// Takes products from the back and removes each before sending it, so one that fails is not tried
// again in this run. With A, B and C held and no offer for C, C is dropped, B is sent, and A waits
// for B's reply. Once none are left, the callback gets its closing empty value.
void InAppManager::RestoreNext() {
    while (!_nonConsumableOffersToValidate.empty()) {
        const StoreProductPtr product = _nonConsumableOffersToValidate.back();
        _nonConsumableOffersToValidate.pop_back();
        if (const auto offer = OfferManager::Instance().GetOfferById(product->Id)) {
            return SendValidation(*offer, *product, std::bind_front(&InAppManager::RestoreValidationCallback, this));
        }
    }
    CallOnce(_restorePurchasesCB, std::any());
}

void InAppManager::RestoreValidationCallback(const std::any& response, RequestResultType status,
                                             const std::string& error) {
    if (status == RequestResultType::Success) {
        Debug::Log("restore Validation request is successfull");
        RestoreValidated(ResponseAs<PurchaseValidationResult>(response).get());
    } else {
        Debug::LogError("Purchase restore validation request ended with an error :: " + error);
    }
    // Goes on after a failure too; otherwise the remaining products would stay unsent and the
    // closing call would never come.
    RestoreNext();
}

void InAppManager::RestoreValidated(const PurchaseValidationResult* result) const {
    if (!result) return Debug::LogError("Purchase restore validation failed with no result.");
    const StoreProductPtr product = StoreInAppProxy::Instance().GetPurchaseByTransactionID(result->TransactionId);
    if (!product || !result->purchaseIsValid) {
        return Debug::Log(Format("server unvalidated restore purchase and has product ? : {0}", product != nullptr));
    }
    if (!_restorePurchasesCB) return Debug::LogError("No callback to call to process restored offer");
    // Called directly and not through CallOnce, because the same callback must still hear the
    // other restored offers and the closing empty value.
    _restorePurchasesCB(OfferManager::Instance().GetOfferById(product->Id));
}
