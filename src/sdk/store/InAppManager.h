#pragma once

#include <map>
#include <optional>

#include "framework/CallbackInvoker.h"
#include "framework/records/Offer.h"
#include "sdk/Callbacks.h"
#include "sdk/commands/RequestResultType.h"
#include "sdk/store/PurchaseModel.h"
#include "sdk/store/StoreService.h"

namespace NetWork {
struct Commodity;
}
class OrderConfirmer;

/// Sells the configuration's offers through the deposit screen, and holds the store side of the SDK.
class InAppManager final : public Component {
public:
    static InAppManager& Instance() { return *InstanceSlot<InAppManager>(); }

    /// Read only by `ValidateEditorPurchase`.
    bool FailNextPurchase = false;
    /// Credits and shows an offer that was paid with no buyer waiting for it, as after a relaunch.
    std::function<void(const Offer&)> CreditUnclaimed;

    /// Keeps the orders' credits in the save: each credit records its order's number there, and the confirmer hears
    /// the save as it was read and as each write leaves it.
    static void KeepCreditsInSave(OrderConfirmer& orders);

    /// The callback hears false after each failed charge and when the player leaves without paying, and true for each
    /// paid order, even one that is paid after a false.
    void PurchaseInApp(std::shared_ptr<Offer> offer, OfferCompleteDelegate callback);
    std::string GetFormattedPriceOfInApp(const VelBaseOffer* offer) const;
    /// A store purchase of this offer waits for validation.
    bool IsPurchaseOnHold(const VelBaseOffer* offer) const;
    std::vector<std::shared_ptr<Offer>> GetOffersPendingValidation() const;

    /// Starts the store. The callback gets a bool.
    void Initialize(const std::vector<std::shared_ptr<Offer>>& offers, CallbackInvoker::EventCallback initCallback);
    bool IsInAppAvailable() const { return _iapReady; }
    /// The callback gets each restored `std::shared_ptr<Offer>`, and then nothing.
    void RestoreNonConsumable(CallbackInvoker::EventCallback callback);

    /// Has the backend validate a store purchase of the current offer.
    void ValidateInAppPurchase(const StoreProduct& product);
    void ValidateEditorPurchase();
    // The backend's answers to "InAppValidation".
    void PurchaseValidationCallback(const std::any& response, RequestResultType status, const std::string& error);
    void RestoreValidationCallback(const std::any& response, RequestResultType status, const std::string& error);

    void Reset();
    void ResetPurchaseProcess();

private:
    struct Purchase {
        std::shared_ptr<::Offer> Offer;
        OfferCompleteDelegate Callback;
    };

    void OnCreate() override { InstanceSlot<InAppManager>() = this; }
    void OnStart() override;
    void OnUpdate() override;

    // Purchases through the payment layer.
    void OnChargeSuccess(const NetWork::Commodity& commodity);
    void OnChargeFailed(const NetWork::Commodity& commodity);
    /// A buyer hears of the offer that it asked for. One paid with no buyer waiting pays what its commodity says,
    /// which is what was bought, whatever the offer has come to since.
    void CompleteCharge(const NetWork::Commodity& commodity, bool purchased);

    // The store.
    void StartStore();
    void StoreInitialized(bool succeeded);
    void OnProductPurchaseComplete(const StoreProductPtr& product);
    void OnProductPurchaseFailed(PurchaseFailureReason reason);
    void CallBackSuccessOfServerValidation(const PurchaseValidationResult* result);
    void SuccessPurchaseProcess();
    void FailPurchaseProcess(bool purchaseIsUnValid);
    void ContactSupportClick();
    void OnErrorMessageClosed() { EndStorePurchase(false); }
    void EndStorePurchase(bool purchased);
    void RestoreNext();
    void RestoreValidated(const PurchaseValidationResult* result) const;

    /// The latest purchase of each offer. An order may be paid long after another offer was asked for.
    std::map<std::string, Purchase> _purchases;
    /// The offer on the payment panels, until it is paid or they close.
    std::optional<std::string> _offerOnScreen;

    bool _iapReady = false;
    OfferCompleteDelegate _purchaseCallBack;
    std::vector<StoreProductPtr> _nonConsumableOffersToValidate;
    std::shared_ptr<Offer> _currentOfferToPurchase;
    StoreProductPtr _pendingProductToValidate;
    bool _isProcessingAPurchase = false;
    CallbackInvoker::EventCallback _initializationCallback;
    CallbackInvoker::EventCallback _restorePurchasesCB;
};
