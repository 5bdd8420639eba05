#pragma once

#include "engine/scene/Node.h"

/// A bonus label that its clip hides at the end.
class TimeBonusController final : public Component {
public:
    void Disable() { Owner().SetActive(false); }
};
