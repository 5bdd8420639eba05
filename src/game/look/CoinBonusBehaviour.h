#pragma once

#include "engine/scene/Node.h"

/// A coin-bonus effect, whose clip ends by calling `Disable`.
class CoinBonusBehaviour final : public Component {
public:
    void Disable() { Owner().Destroy(); }
};
