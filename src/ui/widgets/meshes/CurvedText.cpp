/*
 * Lifts each vertex by the curve's value at its distance from the left edge, times a multiplier.
 */
#include "ui/widgets/meshes/CurvedText.h"

void CurvedText::OnEnable() {
    rectTrans = RectTransform::Of(Owner());
    SpanWidth();
}

void CurvedText::SpanWidth() {
    if (!curveForText.Keys.empty()) curveForText.Keys.back().Time = rectTrans->Size().x;
}

void CurvedText::ModifyMesh(UiMesh& mesh) {
    // Repeated here because the width may have changed since OnEnable.
    SpanWidth();
    const float leftEdge = rectTrans->LocalRect().Min.x;
    for (UiVertex& vertex : mesh.Vertices) {
        vertex.Position.y += curveForText.Evaluate(vertex.Position.x - leftEdge) * curveMultiplier;
    }
}
