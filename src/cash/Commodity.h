#pragma once

#include <map>

#include "cash/JsonHelper.h"

namespace NetWork {

/// The unit of purchase: what the charge is for, and what comes back with its outcome.
struct Commodity {
    /// The kinds in `extra_items` that are sums.
    static constexpr const char* kCashItem = "1";
    static constexpr const char* kGameCurrencyItem = "2";

    int id = 0;
    std::string type;
    /// The price in US dollars.
    double amount = 0;
    std::map<std::string, double> extra_items;
    int posision = 0;
    std::optional<int> first_buy;
    std::string productId;
    std::string productType;
    int extra_recommend = 0;

    JSON_FIELDS(id, type, amount, extra_items, posision, first_buy, productId, productType, extra_recommend)

    bool IsFirstBuy() const { return first_buy > 0; }
    int UseChannelRecommend() const { return extra_recommend > 0 ? 1 : 0; }
    double RewardCash() const { return ExtraItem(kCashItem); }
    double RewardDiamond() const { return ExtraItem(kGameCurrencyItem); }
    double StartTime() const { return ExtraItem("start_time"); }
    int PackId() const { return static_cast<int>(ExtraItem("pack_id")); }
    int CardNum() const { return static_cast<int>(ExtraItem("card_number")); }

private:
    double ExtraItem(const std::string& kind) const {
        const auto item = extra_items.find(kind);
        return item == extra_items.end() ? 0 : item->second;
    }
};

}  // namespace NetWork
