#pragma once

#include "engine/ui/RectTransform.h"

/// Puts an animated panel back where it began, each time that it is hidden.
class CrossFaderResetter final : public Component {
private:
    void OnCreate() override { _refPos = RectTransform::Of(Owner()).AnchoredPosition(); }
    void OnDisable() override { RectTransform::Of(Owner()).SetAnchoredPosition(_refPos); }

    Vec2 _refPos{};
};
