#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Text;

/// Keeps its node's rectangle just larger than the lines of a text that is centred on it.
class TextPlate final : public Component {
public:
    Handle<Text> Words;
    Vec2 Padding{0};

private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;
};
