/*
 * Resizes the bar from its left edge when the value changes or the number of dents is set.
 */
#include "ui/widgets/meshes/ProgressBar.h"

namespace {

constexpr float kDentWidth = 64;

void SetWidthFromLeft(RectTransform& rect, float width) {
    rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMin().x + width, rect.OffsetMax().y});
}

}  // namespace

void ProgressBar::SetValue(float value) {
    if (value == _value) return;
    _value = value;
    Redraw();
}

void ProgressBar::SetNumDents(float count) {
    _numDents = count;
    Redraw();
}

void ProgressBar::Redraw() {
    SetWidthFromLeft(RectTransform::Of(Owner()), FullWidth * _value);
    if (!DentsTransform || _numDents <= 0) return;
    const float stripWidth = _numDents * kDentWidth;
    // Fits the strip to the full width whatever the value: 5 dents make 320 units, which a scale
    // of 0.3125 brings to 100.
    DentsTransform->Owner().SetLocalScale({FullWidth / stripWidth, 1, 1});
    SetWidthFromLeft(*DentsTransform, stripWidth);
}
