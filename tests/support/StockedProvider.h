#pragma once

#include <functional>

#include "engine/scene/Scene.h"
#include "sdk/ads/Quorvo.h"

/// A provider of trial ads whose native side has one.
struct StockedProvider final : Quorvo::Quorvo {
    /// Takes the place of the game's own provider, which needs a frame to go.
    static StockedProvider& Install(const std::function<void()>& runFrame) {
        Instance()->Owner().Destroy();
        runFrame();
        return Scene::Root().AddChild("Provider").Add<StockedProvider>();
    }

    StockedProvider() : Quorvo(true) {}
    bool CheckAd() override { return true; }
    bool AdRequest() override { return Accepts; }

    bool Accepts = true;
};
