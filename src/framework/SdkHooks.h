#pragma once

#include <functional>
#include <string>

#include "engine/core/Services.h"

struct VelBaseOffer;

/// What the framework must ask the SDK, which lies above it and plugs its answers in at launch.
struct SdkHooks {
    static SdkHooks& Instance() { return Services::Get<SdkHooks>(); }

    std::function<std::string()> DeviceLanguageCode = [] { return "en"; };
    std::function<std::string()> DeviceId = [] { return ""; };
    /// The dollars that the player has spent.
    std::function<float()> PlayerValue = [] { return 0.0f; };
    std::function<std::string(const VelBaseOffer&)> FormattedPrice = [](const VelBaseOffer&) { return "N/A"; };
};
