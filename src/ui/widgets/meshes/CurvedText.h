#pragma once

#include "engine/animation/Curve.h"
#include "engine/ui/Graphic.h"

/// Bends the graphic on its node up and down along a curve, which is stretched to end at its right edge.
class CurvedText final : public Component, public VertexModifier {
public:
    /// The rise at each distance from the left edge.
    Curve<float> curveForText{{0, 0}, {1, 10}};
    float curveMultiplier = 1;

    void ModifyMesh(UiMesh& mesh) override;

private:
    void OnEnable() override;

    void SpanWidth();

    Handle<RectTransform> rectTrans;
};
