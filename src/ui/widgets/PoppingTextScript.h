#pragma once

#include "engine/ui/Text.h"

/// Colours its child "Text", and can make it blink yellow.
class PoppingTextScript final : public Component {
public:
    Handle<Text> textComponent;

    void SetColor(const Color& colour, bool blink);

private:
    void OnUpdate() override;

    bool _blink = false;
    Color _color{0};
    float _lastBlink = 0;
    bool _blinking = false;
    Color _blinkColor{1, 1, 0, 1};
};
