/*
 * Checks which glyphs a digit display shows, where it puts them and how they appear one after
 * another. Glyph textures are named after their characters, so Shown can read the display back as
 * text. The display lists its glyphs from right to left, and index 0 is the last character
 * throughout.
 */
#include <gmock/gmock.h>

#include "support/FrameworkTest.h"
#include "support/ScreenTest.h"
#include "ui/widgets/AnimateDigits.h"

using testing::ElementsAre;

namespace {

/// Each glyph is 20 wide, and its sprite's texture has the character for a name.
class DigitsTest : public ScreenTest<FrameworkTest> {
protected:
    DigitsTest() {
        for (char digit = '0'; digit <= '9'; ++digit) Display.Digits.push_back(Glyph(digit));
        // A '/' in a text finds this glyph although more characters follow it in the string.
        Display.SpecialChars = {{Glyph('/'), "/ignored"}};
        Display.Spacing = 4;
    }

    static SpritePtr Glyph(char name) {
        return Sprite::Whole(std::make_shared<Texture>(Bitmap(2, 3), std::string(1, name)));
    }

    std::string Shown() const {
        std::string text;
        for (const Node* glyph : Display.GetDisplayedDigits())
            text.insert(0, glyph->Require<Image>().Sprite->Texture->Name);
        // Also catches glyphs left active from a longer, earlier value.
        EXPECT_EQ(std::ranges::count_if(Display.Owner().Children(), &Node::IsActive), std::ssize(text));
        return text;
    }

    BitmapDigitDisplay& Display = Add<BitmapDigitDisplay>({}, {200, 50});
};

TEST_F(DigitsTest, PadsNumbersSkipsUnknownCharactersAndDropsWhatHasNoPlace) {
    Display.SetValue(1234);
    EXPECT_EQ(Shown(), "1234");
    Display.SetValue(7);
    EXPECT_EQ(Shown(), "007");
    Display.SetTextValue("3/?20");
    EXPECT_EQ(Shown(), "3/20");

    Display.EndingSprite = Glyph('$');
    Display.SetValue(7);
    // The number was last set to 7, and the text shown since then doesn't count as a change, so
    // neither the digits nor the new ending sprite appear.
    EXPECT_EQ(Shown(), "3/20") << "an equal value is ignored";
    Display.SetValue(123456789);
    // Eight glyphs need 8 * 20 + 7 * 4 = 188 of the 200 units, and a ninth would need 212. The
    // ending sprite takes one place, so the first two digits drop out.
    EXPECT_EQ(Shown(), "3456789$");
}

TEST_F(DigitsTest, LaysGlyphsOutByAlignment) {
    // The display spans -100 to 100, so a left-aligned first glyph is centred at -90. Two glyphs
    // are 44 wide: centred they start at -22, which puts the first at -12; on the right they sit
    // at 66 and 90.
    const std::tuple<TextAlignment, const char*, float> cases[] = {
        {TextAlignment::Left, "12", -90}, {TextAlignment::Center, "34", -12}, {TextAlignment::Right, "56", 66}};
    for (const auto& [alignment, text, firstX] : cases) {
        Display.Alignement = alignment;
        Display.SetTextValue(text);
        const std::vector<Node*> glyphs = Display.GetDisplayedDigits();
        EXPECT_EQ(glyphs.at(1)->LocalPosition().x, firstX);
        EXPECT_EQ(glyphs.at(0)->LocalPosition().x, firstX + 24);
    }
}

TEST_F(DigitsTest, GlyphsPopInFromTheLeft) {
    Display.SetValue(123);
    // With the canvas off, DigitDisplayer is set before the animation becomes active.
    Root.SetActive(false);
    Display.Owner().Add<AnimateDigits>().DigitDisplayer = Display;
    Root.SetActive(true);
    const std::vector<Node*> glyphs = Display.GetDisplayedDigits();
    const auto alphaOf = [&](int place) { return glyphs[place]->Require<Image>().Color.a; };

    RunFor(0.117);
    EXPECT_THAT((std::vector{alphaOf(2), alphaOf(1), alphaOf(0)}), ElementsAre(1, 0, 0));
    // A glyph that still waits for its turn sits 50 units below its place.
    EXPECT_EQ(glyphs[0]->LocalPosition().y, -50);
    RunFor(0.45);
    EXPECT_EQ(alphaOf(0), 1);
    EXPECT_EQ(glyphs[0]->LocalPosition().y, 0);
}

}  // namespace
