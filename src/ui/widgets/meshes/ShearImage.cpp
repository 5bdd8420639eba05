/*
 * Lets Image build its mesh, then slants the first four vertices.
 */
#include "ui/widgets/meshes/ShearImage.h"

#include <algorithm>

void ShearImage::PopulateMesh(UiMesh& mesh, const Rect& area) const {
    constexpr size_t kCorners = 4;
    constexpr float kShearUnit = 100;
    Image::PopulateMesh(mesh, area);
    const float height = area.Height();
    for (size_t i = 0; i < std::min(kCorners, mesh.Vertices.size()); ++i) {
        Vec2& corner = mesh.Vertices[i].Position;
        // With ShearX at 0.2, a corner at height / 2 moves by 20 and one at -height / 2 stays.
        corner.x += kShearUnit * ShearX * (corner.y + height / 2) / height;
        corner.y += corner.x * ShearY;
    }
}
