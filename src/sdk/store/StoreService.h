#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The device's in-app purchase service, as far as the SDK needs it. Its notices arrive on the main thread.

enum class ProductType { Consumable, NonConsumable };

enum class InitializationFailureReason { ServiceUnavailable, NoProducts, UnknownApp };

constexpr auto EnumNames(InitializationFailureReason) {
    return std::to_array({"ServiceUnavailable", "NoProducts", "UnknownApp"});
}

enum class PurchaseFailureReason { Unknown, Cancelled, Declined, NotForSale, AlreadyUnderWay };

constexpr auto EnumNames(PurchaseFailureReason) {
    return std::to_array({"Unknown", "Cancelled", "Declined", "NotForSale", "AlreadyUnderWay"});
}

/// A pending purchase is reported again at every start until it is confirmed.
enum class PurchaseState { Complete, Pending };

/// A product as the game declares it.
struct ProductDeclaration {
    std::string Id;
    ProductType Type;
    /// Its id in each store, by the store's name.
    std::map<std::string, std::string> StoreIds;
};

/// A product as the store knows it, with its transaction once it is bought.
struct StoreProduct {
    std::string Id;
    std::string StoreSpecificId;
    ProductType Type = ProductType::Consumable;
    std::string TransactionId;
    std::string Receipt;
    double LocalizedPrice = 0;
    std::string CurrencyCode;
};

using StoreProductPtr = std::shared_ptr<const StoreProduct>;

/// The service once it has started.
class StoreController {
public:
    virtual ~StoreController() = default;
    virtual std::vector<StoreProductPtr> Products() const = 0;
    virtual void StartPurchase(const std::string& productId) = 0;
    virtual void Confirm(const StoreProduct& product) = 0;
};

/// What only Apple's store offers.
class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;
    /// Reports the earlier purchases again, and then answers whether it could.
    virtual void RestorePurchases(std::function<void(bool)> onAnswer) = 0;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnStarted(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnStartFailed(InitializationFailureReason reason) = 0;
    virtual void OnStartFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseState OnPurchase(StoreProductPtr product) = 0;
    virtual void OnPurchaseFailed(PurchaseFailureReason reason) = 0;
};

/// A host with a store installs its own as a service. This one is that of a device without any.
class StoreService {
public:
    virtual ~StoreService() = default;
    virtual void Start(StoreListener& listener, const std::vector<ProductDeclaration>& /*products*/) {
        listener.OnStartFailed(InitializationFailureReason::ServiceUnavailable);
    }
};
