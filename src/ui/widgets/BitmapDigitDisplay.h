#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Image.h"

enum class TextAlignment { Left, Center, Right };

struct SpecialCharacterSprite {
    SpritePtr Sprite;
    /// Only its first character counts.
    std::string Char;
};

/// The place of one glyph.
struct DigitDisplayer {
    Handle<Node> Obj;
    float Width = 0;
};

/// Shows a number or a short text with one sprite for each character. A character without a sprite is left out.
class BitmapDigitDisplay final : public Component {
public:
    /// Of "0" to "9".
    std::vector<SpritePtr> Digits;
    std::vector<SpecialCharacterSprite> SpecialChars;
    /// Drawn after the last character when set.
    SpritePtr EndingSprite;
    TextAlignment Alignement = TextAlignment::Center;
    /// Canvas units for one pixel of a sprite.
    float Scale = 10;
    /// The number of places. A longer text loses its leftmost characters.
    int MaxDigits = 8;
    /// A shorter number is padded with zeros on the left.
    int TrailingZeros = 3;
    float Spacing = 0;

    int64_t Value() const { return _value; }
    void SetValue(int64_t value);
    const std::string& TextValue() const { return _textValue; }
    void SetTextValue(std::string_view text);

    /// From the right to the left.
    std::vector<Node*> GetDisplayedDigits() const;
    void OpenCoinShop();

private:
    void OnCreate() override { CreatePlaces(); }

    void CreatePlaces();
    void Redraw();
    SpritePtr SpriteOf(char character) const;
    void FillNextPlace(SpritePtr sprite);
    void LayOut();

    int64_t _value = std::numeric_limits<int32_t>::min();
    size_t _displayedDigits = 0;
    std::string _textValue;
    std::vector<DigitDisplayer> _digitHolders;
};
