#pragma once

#include "framework/records/GameConfig.h"

/// The packaged configuration: one for each platform, and the offers that they share.
struct LocalConfigHolder {
    std::shared_ptr<GameConfig> iOSConfig;
    std::shared_ptr<GameConfig> androidConfig;
    std::vector<std::shared_ptr<Offer>> offers;

    static void Fields(auto& self, auto& field) {
        field("iOSConfig", self.iOSConfig);
        field("androidConfig", self.androidConfig);
        field("offers", self.offers);
    }

    void AfterRead() { std::erase(offers, nullptr); }
};
