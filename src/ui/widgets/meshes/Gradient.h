#pragma once

#include "engine/ui/Graphic.h"

enum class GradientMode { Global, Local };
enum class GradientDir { Vertical, Horizontal, DiagonalLeftToRight, DiagonalRightToLeft };

/// Tints each quad of the graphic on its node, so each letter of a text, from one colour at its left to another at its
/// right.
class Gradient final : public Component, public VertexModifier {
public:
    // These three have no effect.
    GradientMode gradientMode = GradientMode::Global;
    GradientDir gradientDir = GradientDir::Vertical;
    bool overwriteAllColor = false;

    Color vertex1 = kWhite;
    Color vertex2 = kBlack;
    Handle<Graphic> targetGraphic;

    static bool CompareCarefully(const Color& a, const Color& b);

    void ModifyMesh(UiMesh& mesh) override;

private:
    void OnStart() override { targetGraphic = Owner().Get<Graphic>(); }
};
