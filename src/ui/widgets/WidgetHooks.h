#pragma once

#include <functional>

#include "engine/core/Services.h"

/// What the widgets must ask of the game, which lies above them and plugs its answers in at launch.
struct WidgetHooks {
    static WidgetHooks& Instance() { return Services::Get<WidgetHooks>(); }

    std::function<void()> OpenCoinShop = [] {};
};
