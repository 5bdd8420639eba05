#pragma once

#include "engine/ui/RectTransform.h"

/// Makes its rectangle as wide as a share of the full width, under a strip of evenly spaced dents.
class ProgressBar final : public Component {
public:
    float FullWidth = 100;
    /// An image of tiles that are 64 units wide; optional.
    Handle<RectTransform> DentsTransform;

    float Value() const { return _value; }
    void SetValue(float value);
    float NumDents() const { return _numDents; }
    void SetNumDents(float count);

private:
    void Redraw();

    float _numDents = 5;
    float _value = -1;
};
