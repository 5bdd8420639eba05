#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "framework/CallbackInvoker.h"
#include "sdk/store/StoreService.h"

struct Offer;
struct VelBaseOffer;

/// The SDK's side of the store: it declares the products and holds each purchase until the backend has validated it.
class StoreInAppProxy final : public StoreListener {
public:
    static StoreInAppProxy& Instance() { return Services::Get<StoreInAppProxy>(); }

    Event<bool> StoreInitialized;
    Event<StoreProductPtr> ProductPurchaseComplete;
    Event<PurchaseFailureReason> ProductPurchaseFailed;

    void PreInitialize();
    void RegisterInApp(const Offer& offer);
    void Initialize();

    std::string GetInAppLocalizedPrice(std::string_view /*offerId*/) const { return "xxx"; }
    /// Throws unless the store has started.
    void PurchaseProduct(const std::string& productId);

    // Among the purchases that wait for validation.
    const std::vector<StoreProductPtr>& WaitingValidationPurchases() const { return _purchasedProductsToValidate; }
    StoreProductPtr GetPurchaseByOffer(const VelBaseOffer& offer) const;
    StoreProductPtr GetPurchaseByTransactionID(std::string_view transactionID) const;
    std::optional<std::string> GetPurchaseSKUFromTransactionID(std::string_view tID) const;
    /// Confirms the purchase to the store and forgets it.
    void ValidatePurchaseAndClean(std::string_view transactionID);

    /// The callback gets each restored `std::shared_ptr<Offer>` and then nothing, or else the string "LoginFailed".
    void TryRestorePurchasesForIOS(CallbackInvoker::EventCallback callback);

private:
    void OnStarted(StoreController& controller, StoreExtensions& extensions) override;
    void OnStartFailed(InitializationFailureReason reason) override;
    void OnStartFailed(InitializationFailureReason reason, const std::string& message) override;
    PurchaseState OnPurchase(StoreProductPtr product) override;
    void OnPurchaseFailed(PurchaseFailureReason reason) override;

    StoreController& Controller() const;
    void OnAskForRestoreResult(bool result);
    void RestoreCallack(const std::any& restored) const;

    bool _iapReady = false;
    std::vector<ProductDeclaration> _builder;
    StoreController* _controller = nullptr;
    StoreExtensions* _extensions = nullptr;
    CallbackInvoker::EventCallback _restoreCB;
    std::vector<StoreProductPtr> _purchasedProductsToValidate;
};
