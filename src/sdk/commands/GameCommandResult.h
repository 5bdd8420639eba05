#pragma once

#include "framework/records/GameConfig.h"

/// What the data of a reply holds.
template <class T>
struct GameCommandResult {
    std::shared_ptr<T> response;
    int channel = 0;
    /// A new remote configuration, if there is one.
    std::shared_ptr<GameConfig> Config;

    static void Fields(auto& self, auto& field) {
        field("response", self.response);
        field("channel", self.channel);
        field("config", self.Config);
    }
};
