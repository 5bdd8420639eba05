#pragma once

#include "engine/ui/CanvasRenderer.h"

/// A slice of a textured disc, drawn through the canvas renderer on its node. Angles are radians from the top.
class PieGauge final : public Component {
public:
    bool forceUpdate = false;
    /// The share of the full circle.
    float Value = 1;
    float Radius = 100;
    float UVScale = 1;
    /// Fills counter-clockwise.
    bool ReverseX = true;
    // A change of these two shows with the next change of shape.
    MaterialPtr Material;
    TexturePtr Texture;
    std::string TextureDataName;

    void UpdateGeometry();
    void Clear();
    Vec2 PositionForAngle(float angle) const { return Direction(angle) * _radius; }
    /// V runs upward.
    Vec2 UvsForAngle(float angle) const { return 0.5f + Direction(angle) * _UVScale * 0.5f; }

private:
    static constexpr float kNeverDrawn = -666;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    Vec2 Direction(float angle) const;
    void AddVertex(Vec2 position, Vec2 uv);
    void AddRimPoint(float angle);
    void HandOver();

    Handle<CanvasRenderer> _renderer;
    float _value = kNeverDrawn;
    float _radius = kNeverDrawn;
    float _UVScale = kNeverDrawn;
    UiMesh _mesh;
};
