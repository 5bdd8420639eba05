#pragma once

#include <functional>
#include <memory>

struct Offer;

using AdWarmupCallback = std::function<void(bool ready)>;
using AdDisplayCallback = std::function<void(bool adDisplayed)>;
using RewardedVideoCallback = std::function<void(bool adDisplayed, bool rewardValidated)>;
using OfferCompleteDelegate = std::function<void(bool purchased, const std::shared_ptr<Offer>& offerPurchased)>;
/// Called for each restored offer, and with null at the end.
using OfferRestoreDelegate = std::function<void(const std::shared_ptr<Offer>& offerToRestore)>;
