#pragma once

#include "framework/SecureValue.h"

/// Something that the configuration puts up for sale, for money or for coins.
struct VelBaseOffer {
    /// The contents that the game tells apart.
    static constexpr const char* kCharacter = "Character";
    static constexpr const char* kRemoveAds = "RemoveAds";

    SecureValue<std::string> Id = "";
    float DollarValue = 0;
    SecureValue<std::string> Content = "";
    SecureValue<int64_t> Amount;
    bool IsConsumable = true;
    std::string AndroidSKU;
    std::string IOSSKU;
    SecureValue<int64_t> CurrencyCost;

    bool IsAnInApp() const { return !IOSSKU.empty() && !AndroidSKU.empty(); }
    std::string FormattedPrice() const;

    static void Fields(auto& self, auto& field) {
        field("id", self.Id);
        field("dollarValue", self.DollarValue);
        field("content", self.Content);
        field("amount", self.Amount);
        field("isConsumable", self.IsConsumable);
        field("androidSKU", self.AndroidSKU);
        field("iOSSKU", self.IOSSKU);
        field("currencyCost", self.CurrencyCost);
    }
};

/// Shared, so that a purchase under way outlives a change of configuration.
struct Offer : VelBaseOffer {
    static std::shared_ptr<Offer> CreateCharacterOffer(std::string id);
};
