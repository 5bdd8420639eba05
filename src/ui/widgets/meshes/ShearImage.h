#pragma once

#include "engine/ui/Image.h"

/// An image whose four corners lean over.
class ShearImage final : public Image {
public:
    /// How far the top edge moves right of the bottom one, in hundreds of units.
    float ShearX = 0.25f;
    /// How far it rises for each unit to the right.
    float ShearY = 0.25f;

private:
    void PopulateMesh(UiMesh& mesh, const Rect& area) const override;
};
