#pragma once

struct Offer;

/// What the game does with an offer that has been paid for.
namespace PaidOffers {

/// Adds a pack's coins and its price to the save, which is written, and thanks the player.
void CreditCoinPack(const Offer& pack);

/// From now on an order paid with no buyer waiting, as after a relaunch, is credited as its offer says. Credits wait
/// while a run is in play. A save that can't be written is told of once, outside a run, until a write succeeds.
void Install();

}  // namespace PaidOffers
