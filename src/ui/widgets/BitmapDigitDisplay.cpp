/*
 * Draws a string as a row of sprites on a fixed set of child nodes. Both setters lead to `Redraw`,
 * which fills the places from the end of the string, switches off the unused ones and then lays
 * out the rest. `_displayedDigits` counts the filled places, and both the layout and
 * `GetDisplayedDigits` rely on it.
 */
#include "ui/widgets/BitmapDigitDisplay.h"

#include <algorithm>
#include <span>

#include "ui/widgets/WidgetHooks.h"

void BitmapDigitDisplay::SetValue(int64_t value) {
    // `_value` starts at the lowest 32-bit number, so a first value of 0 still gets drawn.
    if (value == _value) return;
    _value = value;
    _textValue = std::to_string(value);
    // With `TrailingZeros` at 3, 7 becomes "007" while 1234 stays as it is.
    if (std::ssize(_textValue) < TrailingZeros) _textValue.insert(0, TrailingZeros - _textValue.size(), '0');
    Redraw();
}

void BitmapDigitDisplay::SetTextValue(std::string_view text) {
    if (text == _textValue) return;
    _textValue = text;
    Redraw();
}

std::vector<Node*> BitmapDigitDisplay::GetDisplayedDigits() const {
    std::vector<Node*> glyphs;
    for (size_t i = 0; i < _displayedDigits; ++i) glyphs.push_back(_digitHolders[i].Obj);
    return glyphs;
}

void BitmapDigitDisplay::OpenCoinShop() { WidgetHooks::Instance().OpenCoinShop(); }

void BitmapDigitDisplay::CreatePlaces() {
    // Called on creation and from each redraw, so a value set early finds its places. A change of
    // `MaxDigits` after the first run adds none.
    if (!_digitHolders.empty()) return;
    for (int i = 0; i < MaxDigits; ++i) {
        Node& place = Owner().AddChild("digit" + std::to_string(i));
        place.SetActive(false);
        place.Add<Image>().AcceptsHits = false;
        _digitHolders.push_back({place});
    }
}

void BitmapDigitDisplay::Redraw() {
    CreatePlaces();
    _displayedDigits = 0;
    // Goes first because filling runs from the right. It takes up a place: with 8 places, 7 are
    // left for characters.
    FillNextPlace(EndingSprite);
    std::for_each(_textValue.rbegin(), _textValue.rend(),
                  [this](char character) { FillNextPlace(SpriteOf(character)); });
    // Places that stay in use are not switched off and on, which would make the scene rebuild its schedule.
    for (size_t i = 0; i < _digitHolders.size(); ++i) _digitHolders[i].Obj->SetActive(i < _displayedDigits);
    LayOut();
}

SpritePtr BitmapDigitDisplay::SpriteOf(char character) const {
    // A digit past the end of `Digits` gives null, like an unknown character, and `FillNextPlace`
    // then uses no place for it.
    if (character >= '0' && character <= '9')
        return character - '0' < std::ssize(Digits) ? Digits[character - '0'] : nullptr;
    const auto special =
        std::ranges::find_if(SpecialChars, [&](const auto& entry) { return entry.Char.starts_with(character); });
    return special == SpecialChars.end() ? nullptr : special->Sprite;
}

void BitmapDigitDisplay::FillNextPlace(SpritePtr sprite) {
    if (!sprite || _displayedDigits == _digitHolders.size()) return;
    DigitDisplayer& place = _digitHolders[_displayedDigits++];
    auto& image = place.Obj->Require<Image>();
    image.Transform().SizeDelta = sprite->Size() * Scale;
    place.Width = sprite->Size().x * Scale;
    // Moved last, since the sizes above are still read through `sprite`.
    image.Sprite = std::move(sprite);
}

void BitmapDigitDisplay::LayOut() {
    const auto places = std::span(_digitHolders).first(_displayedDigits);
    // Starts one gap short, as n glyphs have n - 1 gaps: three of width 10 with a spacing of 2
    // give -2 + 36 = 34.
    float total = -Spacing;
    for (const DigitDisplayer& place : places) total += place.Width + Spacing;

    const float halfRoom = RectTransform::Of(Owner()).Size().x / 2;
    // The right edge of the row, with 0 as the middle of the node. A centred row of 34 starts at
    // 17, which puts those three glyphs at 12, 0 and -12.
    float right = total / 2;
    if (Alignement == TextAlignment::Left) right = total - halfRoom;
    if (Alignement == TextAlignment::Right) right = halfRoom;
    for (const DigitDisplayer& place : places) {
        place.Obj->SetLocalPosition({right - place.Width / 2, 0, 0});
        right -= place.Width + Spacing;
    }
}
