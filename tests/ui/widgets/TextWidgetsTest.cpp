/*
 * Checks the components that change a text's size, font, colour or wording, with one label under
 * Root as their common subject. Some sit on the label's own node and others on Root. Most changes
 * show up only after frames have run or a refresh has been asked for, so the tests set fields
 * first, then trigger the update, then read the label.
 */
#include "framework/localization/LocalizationManager.h"
#include "support/FrameworkTest.h"
#include "support/ScreenTest.h"
#include "ui/widgets/BestFitStaticFont.h"
#include "ui/widgets/FontAdapter.h"
#include "ui/widgets/PoppingTextScript.h"
#include "ui/widgets/TextLocalizer.h"
#include "ui/widgets/TimerText.h"

namespace {

class TextWidgetsTest : public ScreenTest<FrameworkTest> {
protected:
    // The manager is a shared instance and one test switches it to German, so each test loads
    // English itself. Label is a member and therefore exists before this body runs.
    TextWidgetsTest() {
        LocalizationManager::Instance().LoadLocalization("en");
        LocalizationManager::Instance().LoadLocalizationFile("get;Get {0}", false);
        Label.Owner().Name = "Text";
    }

    Text& Label = Add<Text>();
};

TEST_F(TextWidgetsTest, BestFitFindsASizeWithinItsLimits) {
    using enum BestFitStaticFont::FittingType;
    Label.Value = "mist mist";
    // At size 1 the preferred width is the width per unit of size, so the boxes below can be given
    // as multiples of it.
    Label.FontSize = 1;
    const float widthPerSize = Label.PreferredWidth();
    auto& fitter = Label.Owner().Add<BestFitStaticFont>();
    // The label is inactive from here on, so UpdateFontSizes has to reach hidden texts too.
    Label.Owner().SetActive(false);

    // The search may stop one short of the largest size that fits.
    const struct {
        BestFitStaticFont::FittingType Type;
        Vec2 Box;
        int Size;
    } cases[] = {{FitWidth, {1000, 5}, 30},
                 {FitWidth, {widthPerSize * 20.5f, 5}, 20},
                 {FitWidth, {5, 5}, 10},
                 {FitHeight, {1000, 15}, 14},
                 {FitBoth, {widthPerSize * 20.5f, 100}, 20},
                 {FitBoth, {widthPerSize * 9, 100}, 10}};
    // The widest box stops at 30 and the narrowest at 10, which are the limits. A box of 20.5
    // widths has room for size 20 but not for 21.
    for (const auto& [type, box, size] : cases) {
        fitter.FitType = type;
        Label.Transform().SizeDelta = box;
        BestFitStaticFont::UpdateFontSizes(Root);
        EXPECT_EQ(Label.FontSize, size) << box.x;
    }
    // The last box holds 9 widths and size 10 needs 10, so the text has to wrap.
    EXPECT_TRUE(Label.Wrap) << "too wide even at the smallest size";
}

TEST_F(TextWidgetsTest, TheAdapterSwitchesFontsForItsLettersAlone) {
    auto& adapter = Label.Owner().Add<FontAdapter>();
    adapter.PrefferedFont = Font::Pixel();
    adapter.SubstituteFont = Font::Substitute();
    // The middle text follows a substituted one, so it also proves that the adapter switches back.
    for (const auto& [text, substituted] : {std::pair("smørrebrød", true), {"éüñ", false}, {"İzmir", true}}) {
        Label.Value = text;
        RunFrames();
        EXPECT_EQ(Label.Font, substituted ? Font::Substitute() : Font::Pixel()) << text;
    }
    Exhibit(Shoot(), "font-adapter");
}

TEST_F(TextWidgetsTest, APoppingTextBlinksYellowEveryTenthOfASecond) {
    const Color red = Rgb(0xff0000), yellow = Rgb(0xffff00);
    Root.Add<PoppingTextScript>().SetColor(red, true);
    for (const Color& expected : {red, yellow, red, yellow}) {
        EXPECT_EQ(Label.Color, expected);
        // Three frames of 0.04 make 0.12 seconds, just enough for one change of colour. The first
        // pass checks the colour before any frame has run.
        RunFrames(3, 0.04);
    }
}

TEST_F(TextWidgetsTest, TheLocalizerFillsItsArgumentsAndFollowsTheLanguageWhenShownAgain) {
    // With no LocKey set, the localizer takes the label's text as its key.
    Label.Value = "options_title";
    auto& localizer = Label.Owner().Add<TextLocalizer>();
    EXPECT_EQ(Label.Value, "Options");

    localizer.LocKey = "get";
    localizer.InputData = {"Miso"};
    localizer.LocalizeText();
    EXPECT_EQ(Label.Value, "Get Miso");

    localizer.LocKey = "options_title";
    LocalizationManager::Instance().LoadLocalization("de");
    // Hiding and showing the root makes the localizer look up its key again, without a call to
    // LocalizeText.
    Root.SetActive(false);
    Root.SetActive(true);
    EXPECT_EQ(Label.Value, "Optionen");
}

TEST_F(TextWidgetsTest, ATimerCountsDownToItsLastWordsOrUpFromItsDate) {
    auto& timer = Root.Add<TimerText>();
    timer.TextComponent = Label;
    timer.ShortTime = true;
    timer.TextTemplate = "get";
    // The spare half second keeps the few frames run below from tipping the shown seconds over.
    timer.SetReferenceDate(DateTime::Now().AddSeconds(125.5));
    const auto shownAfter = [&](double seconds) {
        TestClock().ShiftCalendar(seconds);
        RunFrames(3);
        return Label.Value;
    };
    EXPECT_EQ(shownAfter(0), "Get 2m 5s");
    // The calendar is now 200 seconds on, past the 125.5, so the time left is shown as zero rather
    // than as a negative.
    EXPECT_EQ(shownAfter(200), "Get " + LocalizationManager::Instance().LocalizeTime({}, true, false));
    timer.TextAtTimeUp = "ok_button";
    EXPECT_EQ(shownAfter(0), "OK");
    timer.CountUp = true;
    timer.TextTemplate.clear();
    // Counting up shows 200 - 125.5 = 74.5 seconds since the date. The empty template leaves the
    // bare time, and the last words no longer apply.
    EXPECT_EQ(shownAfter(0), "1m 14s");
}

}  // namespace
