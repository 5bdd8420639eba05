#pragma once

#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Lines of UTF-8 text in a rectangle. Every measure is taken on demand, on inactive nodes too.
class Text : public Graphic {
public:
    Text() { AcceptsHits = false; }

    std::string Value;
    FontPtr Font = ::Font::Pixel();
    /// The height of a line, in canvas units.
    int FontSize = 60;
    /// When above 0, text that overflows its rectangle is drawn smaller, down to this size.
    int MinFontSize = 0;
    TextAnchor Alignment = TextAnchor::MiddleCenter;
    /// Breaks lines at the rectangle's width: between words, or inside one that is too long.
    bool Wrap = true;
    /// Both are off while transparent, and fade with the text.
    ::Color OutlineColor{0};
    ::Color ShadowColor{0};

    /// At `FontSize`: the longest line without wrapping, and the height at the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    float WidthOf(std::string_view line) const;

    /// The box around the lines as they are drawn, in the node's space.
    Rect Bounds() const;
    /// As drawn it lies within its rectangle with no word broken, and its font has all its characters.
    bool Fits() const;

    Texture* MainTexture() const override { return Font ? &Font->Atlas() : nullptr; }

private:
    using GlyphPicture = ::Font::Picture(::Font::Glyph::*);

    struct Extent {
        Vec2 Size{};
        bool BreaksWord = false;

        bool FitsIn(Vec2 box) const;
    };

    void PopulateMesh(UiMesh& mesh, const Rect& area) const override;

    Extent Measure(int size, float width) const;
    int DrawnSize(Vec2 box) const;
    float WrapWidth(int size, float width) const;
    Rect Aligned(Vec2 size, const Rect& area) const;
    void AddGlyphs(UiMesh& mesh, const Rect& block, int size, float width, GlyphPicture picture,
                   const ::Color& colour) const;
};
