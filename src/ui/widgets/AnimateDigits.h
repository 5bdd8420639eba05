#pragma once

#include "engine/tween/Tween.h"
#include "ui/widgets/BitmapDigitDisplay.h"

/// Pops the glyphs of a display in, one after the other, each time that it is shown.
class AnimateDigits final : public Component {
public:
    Handle<BitmapDigitDisplay> DigitDisplayer;

private:
    void OnEnable() override;

    Sequence _tweenSeq;
};
