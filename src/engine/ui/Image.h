#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

/// A sprite, or plain colour without one. A sprite with a border is cut in nine, so that only its middle stretches.
class Image : public Graphic {
public:
    static constexpr float kDefaultPixelSize = 6;

    SpritePtr Sprite;
    /// Shown in place of the sprite while set, as by a pressed button.
    SpritePtr OverrideSprite;
    /// Canvas units for one pixel of a border or a tile.
    float PixelSize = kDefaultPixelSize;
    /// Repeats the sprite from the bottom left in place of stretching it.
    bool Tiled = false;

    /// Sizes the rectangle to the sprite at `PixelSize`.
    void SetNativeSize();

    Texture* MainTexture() const override;
    /// Only plain colour is sure to: a sprite may have holes.
    bool FillsItsArea() const override;

protected:
    void PopulateMesh(UiMesh& mesh, const Rect& area) const override;

private:
    const ::Sprite* Shown() const { return OverrideSprite ? OverrideSprite.get() : Sprite.get(); }
    void AddSlices(UiMesh& mesh, const Rect& area, const ::Sprite& sprite) const;
    void AddTiles(UiMesh& mesh, const Rect& area, const ::Sprite& sprite) const;
};
