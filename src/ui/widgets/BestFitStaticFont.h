#pragma once

#include "engine/ui/Text.h"

/// Lowers the font size of the text on its node until that fits, each time that it is shown.
class BestFitStaticFont final : public Component {
public:
    enum class FittingType { FitHeight, FitWidth, FitBoth };

    FittingType FitType = FittingType::FitWidth;
    int MinSize = 10;
    int MaxSize = 30;

    void UpdateSize();
    /// Of every text at or below `root`, active or not.
    static void UpdateFontSizes(Node& root);
    static void UpdateFontSize(Text& text);

private:
    enum Axis { kWidth, kHeight };

    void OnStart() override;
    void OnEnable() override;

    bool Overflows(Axis axis) const;
    void Fit(Axis axis);

    bool _hasStarted = false;
    Handle<Text> _text;
};
