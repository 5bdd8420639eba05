#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// Keeps the back key from everything beneath a panel. Of several, the one enabled last gets it.
class BackKeyCatcher final : public Component {
public:
    Event<> OnBack;

private:
    void OnEnable() override;
    void OnDisable() override;
};
