/*
 * Computes the colour of one voxel side by painting light into its material. PaintTexel adds up
 * edge light, occlusion and optional sun shadow as one signed amount, rounds it to flat steps and
 * lets Shade tint the material's colour by it. The grid is just read, so it should be complete
 * before painting starts.
 */
#include "bake/model/Shading.h"

#include "bake/model/VoxelGrid.h"

namespace bake {
namespace {

constexpr glm::vec3 kShadeTint(0.52f, 0.50f, 0.66f);
constexpr glm::vec3 kLightGain(1.16f, 1.15f, 1.08f);
constexpr glm::vec3 kLightLift(20, 20, 14);

constexpr int kOcclusionReach = 2;
constexpr float kOcclusionGain = 0.13f;
constexpr float kDeepestShade = -1.1f;
// Shade comes in a few flat steps, as a pixel artist would lay it.
constexpr float kShadeSteps = 7;

constexpr glm::vec3 kTowardSun(0.12f, 1, 0.55f);
constexpr int kSunReach = 48;
// Limits the upward search; voxels buried deeper than this report the same depth.
constexpr int kDeepestCap = 16;

int DepthBelowTop(const VoxelGrid& grid, glm::ivec3 voxel) {
    int depth = 0;
    while (depth < kDeepestCap && grid.At(voxel + kUp * (depth + 1))) ++depth;
    return depth;
}

float Occlusion(const VoxelGrid& grid, glm::ivec3 voxel, const Face& face) {
    float sum = 0;
    // Two layers of 5 by 5 cells in front of the face, starting at 1 so that the voxel's own layer
    // is left out.
    const Box nearby{{-kOcclusionReach, -kOcclusionReach, 1}, glm::ivec3(kOcclusionReach + 1)};
    nearby.ForEach([&](glm::ivec3 cell) {
        const glm::ivec3 offset = face.Right * cell.x + face.Down * cell.y + face.Normal * cell.z;
        // Light comes from above, so a ledge shades more than a floor.
        const float weight = offset.y > 0 && !face.IsTop() ? 1.8f : 0.9f;
        // Influence falls with the squared distance: the cell straight ahead counts fully, one two
        // steps ahead a quarter.
        if (grid.At(voxel + offset)) sum += weight / static_cast<float>(Dot(cell, cell));
    });
    return sum * kOcclusionGain;
}

float EdgeLight(const VoxelGrid& grid, glm::ivec3 voxel, const Face& face) {
    const auto open = [&](glm::ivec3 direction) { return !grid.At(voxel + direction); };
    const bool atSide = open(face.Right) || open(-face.Right);
    // Floors and ceilings are lit along any open edge. On upright sides the order decides: an open
    // top wins over a dark bottom, and both over the side edges.
    if (face.Normal.y != 0) return atSide || open(face.Down) || open(-face.Down) ? 0.6f : 0;
    if (open(kUp)) return 0.45f;
    if (open(-kUp)) return -0.3f;
    return atSide ? 0.2f : 0;
}

bool InSunShadow(const VoxelGrid& grid, glm::ivec3 voxel, const Face& face) {
    const glm::vec3 start = glm::vec3(voxel + face.Normal) + 0.5f;
    for (int step = 1; step < kSunReach; ++step) {
        // Each step rises one voxel, so a blocker is found up to 47 voxels above the start.
        if (grid.At(glm::floor(start + kTowardSun * static_cast<float>(step)))) return true;
    }
    return false;
}

}  // namespace

Color Shade(Color color, float amount) {
    if (color.A == 0) return color;
    const glm::vec3 plain(color.R, color.G, color.B);
    const glm::vec3 extreme = amount > 0 ? plain * kLightGain + kLightLift : plain * kShadeTint;
    // At -0.5 a red of 100 goes halfway to 52 and becomes 76. Amounts beyond 1 in size overshoot
    // the extreme, so the clamp must come before the narrowing to bytes.
    const glm::u8vec3 shaded = glm::clamp(plain + (extreme - plain) * glm::abs(amount), 0.0f, 255.0f);
    return {shaded.r, shaded.g, shaded.b, color.A};
}

Color PaintTexel(const VoxelGrid& grid, glm::ivec3 voxel, const Face& face, const Shading& shading) {
    const Material* decal = grid.DecalAt(voxel, face.Normal);
    // Without a decal the voxel must be solid, as its material is dereferenced.
    const Material& material = decal ? *decal : *grid.At(voxel);
    float amount = shading.Edges * EdgeLight(grid, voxel, face) - shading.Occlusion * Occlusion(grid, voxel, face);
    if (shading.Sun > 0 && InSunShadow(grid, voxel, face)) amount -= shading.Sun;
    // An amount of 0.2 becomes 1/7, about 0.14.
    amount = glm::max(glm::round(amount * kShadeSteps) / kShadeSteps, kDeepestShade);
    return Shade(material({voxel, face, DepthBelowTop(grid, voxel)}), amount);
}

}  // namespace bake
