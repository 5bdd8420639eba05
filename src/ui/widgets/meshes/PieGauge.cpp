/*
 * Draws the slice as a fan of triangles around a centre vertex. OnUpdate compares the public
 * settings with private copies from the last drawing, and on a difference or a forced update it
 * rebuilds the mesh and hands it to the renderer. The geometry reads the copies, so they must be
 * refreshed before UpdateGeometry runs.
 */
#include "ui/widgets/meshes/PieGauge.h"

#include <cmath>
#include <numbers>

#include "ui/widgets/textures/OptimizedTextureLoader.h"

namespace {

constexpr int kSegments = 16;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr int kDefaultTextureSize = 512;

}  // namespace

void PieGauge::OnCreate() {
    if (!Texture)
        Texture = OptimizedTextureLoader::GetCachedTexture("timer_front_img", kDefaultTextureSize, kDefaultTextureSize);
}

void PieGauge::OnStart() {
    _renderer = Owner().Require<CanvasRenderer>();
    _renderer->Color = kWhite;
    OnUpdate();
}

void PieGauge::OnUpdate() {
    if (!forceUpdate && Value == _value && Radius == _radius && UVScale == _UVScale) return;
    forceUpdate = false;
    _value = Value;
    _radius = Radius;
    _UVScale = UVScale;
    UpdateGeometry();
}

void PieGauge::OnDisable() {
    Clear();
    // Otherwise it would stay empty when shown again, until a value changed.
    forceUpdate = true;
}

Vec2 PieGauge::Direction(float angle) const { return {ReverseX ? -std::sin(angle) : std::sin(angle), std::cos(angle)}; }

void PieGauge::UpdateGeometry() {
    _mesh.Clear();
    AddVertex({0, 0}, {0.5f, 0.5f});
    AddVertex(PositionForAngle(0), UvsForAngle(0));
    const float filled = Clamp01(_value) * kSegments;
    // Whole segments first, then one that ends at the exact share: a Value of 0.3 gives 4.8, so
    // rim points lie at 1, 2, 3, 4 and 4.8 segments.
    for (int segment = 1; static_cast<float>(segment) < filled; ++segment)
        AddRimPoint(kFullTurn * static_cast<float>(segment) / kSegments);
    AddRimPoint(kFullTurn * filled / kSegments);
    HandOver();
}

void PieGauge::AddVertex(Vec2 position, Vec2 uv) {
    // Flips V and scales by the texture's size: (0.25, 0.25) on a 512 by 512 texture becomes (128,
    // 384).
    _mesh.Vertices.push_back({position, Vec2(uv.x, 1 - uv.y) * (Texture ? Texture->Size() : Vec2(1))});
}

void PieGauge::AddRimPoint(float angle) {
    AddVertex(PositionForAngle(angle), UvsForAngle(angle));
    const auto count = static_cast<std::uint32_t>(_mesh.Vertices.size());
    _mesh.Indices.insert(_mesh.Indices.end(), {0, count - 2, count - 1});
}

void PieGauge::Clear() {
    _mesh.Clear();
    HandOver();
}

void PieGauge::HandOver() {
    // Empty until OnStart has run.
    if (!_renderer) return;
    _renderer->Mesh = _mesh;
    _renderer->Material = Material;
    _renderer->Texture = Texture;
}
