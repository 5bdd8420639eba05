#pragma once

#include <functional>

#include "engine/core/Services.h"

/// What the payment layer must ask of the SDK above it, which the application plugs in at launch.
struct CashHooks {
    static CashHooks& Instance() { return Services::Get<CashHooks>(); }

    /// Tells the player that no purchase can be made until space is freed on the device.
    std::function<void()> TellOutOfSpace = [] {};
};
