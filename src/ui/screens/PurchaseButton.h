/*
 * Declares a button that looks up its offer by OfferID at start and again after each purchase
 * result.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

class Text;
struct Offer;

/// One pack of the coin shop.
class PurchaseButton final : public Component {
public:
    std::string OfferID;
    Handle<Text> PriceTag;
    Handle<Text> CoinAmount;

    void InitValues();
    void Onclicked();

private:
    void OnStart() override { InitValues(); }
    void OnPurchaseComplete(bool purchased, const std::shared_ptr<Offer>& offer);

    // Null when OfferID finds no offer, and clicks then do nothing.
    std::shared_ptr<Offer> _offer;
};
