/*
 * Searches for a font size between `MinSize` and `MaxSize` at which the text fits its rectangle,
 * in width, height or both. Enabling the node runs it again once it has started, and the static
 * helpers run it on demand.
 */
#include "ui/widgets/BestFitStaticFont.h"

#include "framework/utils/VelmoraUtils.h"

void BestFitStaticFont::OnStart() {
    _hasStarted = true;
    UpdateSize();
}

void BestFitStaticFont::OnEnable() {
    if (_hasStarted) UpdateSize();
}

void BestFitStaticFont::UpdateSize() {
    if (!_text) _text = Owner().Require<Text>();
    VelmoraUtils::SwitchToLocalFont(*_text);
    // Each pass begins at the largest size, so a text that became shorter can grow again.
    _text->FontSize = MaxSize;
    if (FitType != FittingType::FitBoth) return Fit(FitType == FittingType::FitWidth ? kWidth : kHeight);

    _text->Wrap = false;
    Fit(kWidth);
    // Still too wide here means that even `MinSize` didn't fit on one line, so the text is wrapped
    // and checked by height.
    if (!Overflows(kWidth)) return;
    _text->Wrap = true;
    Fit(kHeight);
}

bool BestFitStaticFont::Overflows(Axis axis) const {
    return (axis == kWidth ? _text->PreferredWidth() : _text->PreferredHeight()) > _text->Transform().Size()[axis];
}

void BestFitStaticFont::Fit(Axis axis) {
    if (!Overflows(axis)) return;
    int low = MinSize;
    // From 10 to 30 with 17 as the largest size that fits, this tries 20, 14, 16, 17 and 18, and
    // keeps 17. If nothing fits, `MinSize` stays.
    for (int high = MaxSize; low < high;) {
        const int middle = (low + high) / 2;
        _text->FontSize = middle;
        if (Overflows(axis)) {
            high = middle - 1;
        } else if (low == middle) {
            // With `high` one above `low`, the middle rounds down to `low`, and the loop would
            // never end without this.
            break;
        } else {
            low = middle;
        }
    }
    _text->FontSize = low;
}

void BestFitStaticFont::UpdateFontSizes(Node& root) {
    for (Text* text : root.GetAllInChildren<Text>()) {
        if (auto* fitter = text->Owner().Get<BestFitStaticFont>()) {
            fitter->UpdateSize();
        } else {
            VelmoraUtils::SwitchToLocalFont(*text);
        }
    }
}

void BestFitStaticFont::UpdateFontSize(Text& text) {
    if (auto* fitter = text.Owner().Get<BestFitStaticFont>()) fitter->UpdateSize();
}
