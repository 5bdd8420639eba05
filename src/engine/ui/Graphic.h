#pragma once

#include "engine/render/Material.h"
#include "engine/render/UiMesh.h"
#include "engine/ui/RectTransform.h"

/// A component that changes the vertices of the graphic on its node, each time that they are built.
class VertexModifier {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

protected:
    ~VertexModifier() = default;
};

/// Something flat that a canvas draws in its node's rectangle.
/// Its few vertices are built afresh for every picture, so a change of any field simply shows.
class Graphic : public Component {
public:
    ::Color Color = kWhite;
    /// Null is the plain look. A material can tint, grey or add light.
    MaterialPtr Material;
    /// The pointer stops here, even when the graphic is fully transparent.
    bool AcceptsHits = true;

    RectTransform& Transform() const { return RectTransform::Of(Owner()); }

    /// Replaces `mesh` with its vertices in `area`, modifiers applied.
    void BuildMesh(UiMesh& mesh, const Rect& area) const;
    /// Null draws plain colour.
    virtual Texture* MainTexture() const = 0;
    /// Whether it paints every pixel of its area in a colour that hides what is behind.
    virtual bool FillsItsArea() const { return false; }

protected:
    virtual void PopulateMesh(UiMesh& mesh, const Rect& area) const = 0;
    bool HasModifiers() const;
};
