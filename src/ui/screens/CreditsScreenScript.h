#pragma once

#include "engine/scene/Component.h"

/// The credits screen, which the back key leaves whatever popup is up.
class CreditsScreenScript final : public Component {
public:
    void GoBack();

private:
    void OnEnable() override { _canClose = true; }
    void OnDisable() override { _canClose = false; }
    void OnUpdate() override;

    bool _canClose = false;
};
