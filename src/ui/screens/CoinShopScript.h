#pragma once

#include "engine/scene/Component.h"

/// The coin shop's screen. The back key closes it, once, whatever popup is up.
class CoinShopScript final : public Component {
public:
    void Close();
    void OnBackKey();

private:
    void OnEnable() override { _displayed = true; }
    void OnDisable() override { _displayed = false; }

    bool _displayed = false;
};
