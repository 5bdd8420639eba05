/*
 * Drives the user interface as a player would and checks what comes out: rectangles, pixels,
 * events and field values. The fixture sends presses, moves and keys, and Shoot renders a picture
 * whose pixels are counted by colour or read singly. Places given to Add, Tap, Down and At count
 * from the middle of the screen, whereas OnScreen and PointerPosition count from its bottom left
 * corner. The screen starts as 400 by 400 with one pixel to a canvas unit. Steps within a test
 * build on each other, since focus, scroll offset and pressed state carry over.
 */
#include <gmock/gmock.h>

#include "engine/input/BackKeyCatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "support/Cube.h"
#include "support/EngineTest.h"
#include "support/ScreenTest.h"

using testing::ElementsAre;

namespace {

using Type = InputEvent::Type;

// Writes down the pointer events in the order they arrive. Take hands them over and empties the
// record, so that the next check sees only what came since.
struct Ear final : Component, PointerHandler {
    void OnPointerDown(Vec2) override { Heard += "down "; }
    void OnPointerUp(Vec2) override { Heard += "up "; }
    void OnPointerClick(Vec2) override { Heard += "click "; }
    void OnPointerExit(Vec2) override { Heard += "exit "; }
    std::string Take() { return std::exchange(Heard, ""); }

    std::string Heard;
};

/// Three by three pixels: a rim of one colour round a middle of another.
SpritePtr Framed(Color32 rim, Color32 middle) {
    // Point filtering keeps the two colours from blending at their border when the sprite is
    // stretched, so that pixels can be counted by exact colour.
    Bitmap pixels(3, 3, rim);
    pixels.At(1, 1) = middle;
    return std::make_shared<Sprite>(
        Sprite{std::make_shared<Texture>(pixels, "", FilterMode::Point), {{0, 0}, {3, 3}}, Vec4(1)});
}

class UiTest : public ScreenTest<EngineTest> {
protected:
    // Builds a field the way it is used: an Image that can be hit, a Text on a child node, and the
    // InputField on the image's node with the text as its label.
    InputField& AddField(Vec2 position = {}) {
        Node& node = Add<Image>(position, {200, 40}).Owner();
        auto& text = AddRect(node, {}, {200, 40}).Add<Text>();
        text.FontSize = 24;
        auto& field = node.Add<InputField>();
        field.TextComponent = text;
        return field;
    }
    void Press(Key key) { Send({.Kind = Type::KeyDown, .Key = key}); }
    void Write(std::string text) { Send({.Kind = Type::Text, .Text = std::move(text)}); }
};

TEST_F(UiTest, RectanglesFollowTheirAnchorsOnAnyScreen) {
    RectTransform& bar = RectTransform::Of(Root.AddChild("Bar"));
    bar.AnchorMin = {0, 1};
    bar.AnchorMax = {1, 1};
    // The anchors span the top edge, so the offsets count from the left and right ends of that
    // edge: x runs from 10 to 400 - 30 = 370, and y from 400 - 60 = 340 to 400 - 20 = 380.
    bar.SetOffsets({10, -60}, {-30, -20});
    bar.Owner().SetActive(false);
    const auto onScreen = [&] { return Placement::Of(bar.Owner()).OnScreen(bar.LocalRect()); };
    EXPECT_EQ(onScreen(), (Rect{{10, 340}, {370, 380}}));

    Screen::Instance() = {800, 1600};
    EXPECT_EQ(bar.Size(), Vec2(360, 40));
    // The canvas is now 400 by 800 units at two pixels each, so the bar keeps its size in units
    // while its pixels double: 740 = 2 * 370 and 1560 = 2 * (800 - 20).
    EXPECT_EQ(onScreen(), (Rect{{20, 1480}, {740, 1560}}));
    Screen::Instance() = {800, 400};
    // At 800 by 400 the scale is back to 1 and the canvas is 800 units wide, which leaves 800 - 40
    // for the bar.
    EXPECT_EQ(bar.Size(), Vec2(760, 40));
}

TEST_F(UiTest, MeasuresWrappedTextEvenWhileInactive) {
    auto& text = Add<Text>();
    text.Owner().SetActive(false);
    text.FontSize = 24;
    const float word = text.WidthOf("mist"), pair = text.WidthOf("mist mist");
    ASSERT_GT(word, 24);

    const struct {
        const char* Value;
        float BoxWidth;
        // Box widths are taken from measured text, so the cases hold for the font in use. One unit
        // less than a pair needs pushes every word to its own line, a blank line counts, a word
        // too long for the box is broken, and an empty text still has the height of one line.
        int Lines;
    } cases[] = {{"mist mist mist", pair, 2}, {"mist mist mist", pair - 1, 3}, {"mist\n\nmist", 400, 3},
                 {"mistmist", word, 2},       {"mist\u00A0mist", pair, 1},     {"", 100, 1}};
    for (const auto& [value, boxWidth, lines] : cases) {
        text.Value = value;
        text.Transform().SizeDelta.x = boxWidth;
        EXPECT_EQ(text.PreferredHeight(), 24 * lines) << value;
    }
    text.Value = "mist mist\nmist";
    // The preferred width is that of the widest line, not of the whole text laid end to end.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), pair);
}

TEST_F(UiTest, TextFitsOnlyWithinItsBoxAndItsFont) {
    auto& text = Add<Text>({}, {120, 30});
    text.FontSize = 24;
    text.Value = "Größe ¿ç?";
    EXPECT_TRUE(text.Fits());

    text.Value = "Ж";
    EXPECT_FALSE(text.Fits());
    // Fits tells that the font lacks the letter; it does not stop the text from being drawn.
    EXPECT_GT(CountPixels(Shoot(), 0xffffff, 60), 20) << "the substitute draws it all the same";

    text.Value = "Much too long";
    EXPECT_FALSE(text.Fits());
    // With a smaller size allowed the text may shrink to fit. The height below is still two lines
    // of 24.
    text.MinFontSize = 12;
    EXPECT_TRUE(text.Fits());
    EXPECT_EQ(text.PreferredHeight(), 48) << "measures stay those of the full size";
}

TEST_F(UiTest, StrokesWeighTheSameAtAnAwkwardScale) {
    auto& text = Add<Text>({}, {400, 100});
    text.FontSize = 28;
    text.Value = "IIIIIIIIIIII";
    const Bitmap picture = Shoot();

    std::vector<int> weights;
    // Walks one row of pixels through the middle of the letters. It starts one pixel in from the
    // left edge because each step also looks at the pixel before.
    for (int x = -199; x < 200; ++x) {
        // A lit pixel after a dark one begins a new stroke. Its weight is the sum of its
        // brightness, so a stroke spread over two pixels weighs as much as a sharp one.
        if (At(picture, x, 0).R > 0 && At(picture, x - 1, 0).R == 0) weights.push_back(0);
        if (!weights.empty()) weights.back() += At(picture, x, 0).R;
    }
    // Twelve letters must give twelve strokes; fewer would mean that neighbours ran together.
    ASSERT_EQ(weights.size(), 12u);
    const auto [lightest, heaviest] = std::ranges::minmax(weights);
    EXPECT_LT(heaviest - lightest, 20) << "255 is a whole pixel";
}

TEST_F(UiTest, AButtonKeepsItsBorderShowsThePressAndCanTurnGrey) {
    auto& image = Add<Image>({}, {200, 100});
    auto& button = image.Owner().Add<Button>();
    button.SetSprites(Framed({255, 0, 0, 255}, {0, 255, 0, 255}), Framed({255, 0, 0, 255}, {0, 0, 255, 255}));
    int clicks = 0;
    button.OnClick.Subscribe([&] { ++clicks; });

    const Bitmap up = Shoot();
    // The rim is 6 pixels wide on every side, which leaves 200 - 12 by 88 for the middle. The nine
    // parts stretch separately, so the rim does not grow with the button.
    EXPECT_EQ(CountPixels(up, 0x00ff00), 188 * 88);
    EXPECT_EQ(CountPixels(up, 0xff0000), 200 * 100 - 188 * 88);

    Down({0, 0});
    EXPECT_TRUE(Shows(At(Shoot(), 0, 0), 0x0000ff));
    Move({150, 0});
    // Leaving a held button brings back its normal look; coming back before the release still
    // makes a click.
    EXPECT_TRUE(Shoot() == up);
    Move({0, 0});
    Up({0, 0});
    EXPECT_EQ(clicks, 1);

    button.Interactable = false;
    image.Material = std::make_shared<Material>(Material{.Greyscale = true});
    Down({0, 0});
    // The grey is that of the green sprite. Blue weighs less in a luma and would come out darker,
    // so this also shows that a disabled button does not display the press.
    EXPECT_TRUE(Shows(At(Shoot(), 0, 0), 0x969696));
    Up({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, EventsGoFromTheTopmostGraphicToTheNearestHandlers) {
    Node& panel = Add<Image>({}, {200, 200}).Owner();
    auto& first = panel.Add<Ear>();
    auto& second = panel.Add<Ear>();
    // This image has no handler and lies on top, so a tap hits it first and climbs to the panel,
    // where both handlers hear it.
    AddRect(panel, {}, {50, 50}).Add<Image>();
    // A depth of zero makes the panel's matrix singular, so hit testing must not depend on a full
    // inverse.
    panel.SetLocalScale({0.95f, 0.95f, 0});
    Tap({0, 0});
    EXPECT_EQ(first.Take(), "down up click exit ");
    EXPECT_EQ(second.Take(), "down up click exit ");

    Down({0, 0});
    Move({150, 0});
    Up({150, 0});
    // The release goes to the node that took the press, even with the pointer elsewhere, but
    // without a click. The exit came on leaving and is not repeated.
    EXPECT_EQ(first.Take(), "down exit up ");

    Node& above = Canvas::AddTo(Scene::Root().AddChild("Above"), 1).Owner();
    auto& cover = AddRect(above, {}, {500, 500}).Add<Image>();
    // Being invisible does not let a press through: only AcceptsHits does that for a graphic, and
    // BlocksHits for a whole group.
    cover.Color.a = 0;
    Tap({0, 0});
    EXPECT_EQ(first.Take(), "");
    cover.AcceptsHits = false;
    panel.Add<CanvasGroup>().BlocksHits = false;
    Tap({0, 0});
    EXPECT_EQ(first.Take(), "");
}

TEST_F(UiTest, AListScrollsClipsAndTakesThePressFromItsButtons) {
    Node& window = Add<Image>({}, {100, 100}).Owner();
    window.Add<CanvasGroup>().Clips = true;
    auto& content = AddRect(window, {}, {100, 300}).Add<Image>();
    content.Color = Rgb(0xff0000);
    // Anchored and pivoted at the top, the content hangs from the window's upper edge and reaches
    // 200 units below the lower one.
    content.Transform().AnchorMin = content.Transform().AnchorMax = content.Transform().Pivot = {0.5f, 1};
    auto& row = content.Owner().Add<Ear>();
    auto& list = window.Add<ScrollView>();
    list.Content = content.Transform();
    EXPECT_EQ(CountPixels(Shoot(), 0xff0000), 100 * 100);
    // This point lies on the content but outside the window, which ends at y = -50.
    Tap({0, -100});
    EXPECT_EQ(row.Take(), "") << "clipped away";

    Down({0, -40});
    Move({0, 20});
    EXPECT_EQ(list.Offset(), 60);
    Up({0, 20});
    // Once the drag scrolls the list, the row gets an early up and exit and no click.
    EXPECT_EQ(row.Take(), "down up exit ");
    RunFor(2);
    // The content is 300 high and the window 100, so 200 is the furthest offset.
    EXPECT_EQ(list.Offset(), 200) << "coasts, and stops at the end";
}

TEST_F(UiTest, ModelsAreDrawnBetweenTheGraphicsOfTheirScreen) {
    Add<Image>({}, {300, 300}).Color = Rgb(0xff0000);
    Node& model = Root.AddChild("Model");
    model.SetLocalScale(Vec3(100));
    model.Add<MeshRenderer>(Cube(), std::make_shared<Material>(Material{.Color = Rgb(0x00ff00), .Lit = false}));
    Add<Image>({}, {20, 20}).Color = Rgb(0x0000ff);

    const Bitmap picture = Shoot();
    EXPECT_EQ(CountPixels(picture, 0x0000ff), 20 * 20);
    // The model covers the red image and the blue one covers the model, so the order in the tree
    // decides, not depth.
    EXPECT_EQ(CountPixels(picture, 0x00ff00), 100 * 100 - 20 * 20);
}

/// Counts the times that a camera asks for it.
struct Scenery final : Drawable {
    // Submits no mesh, so the scenery adds nothing to the draw calls counted later. The counter is
    // mutable because Submit is const.
    void Submit(MeshPass& /*pass*/, const Mat4& /*toWorld*/) const override { ++Asked; }
    mutable int Asked = 0;
};

TEST_F(UiTest, ASheetThatHidesTheWholeScreenLeavesTheSceneryUndrawn) {
    Node& world = Scene::Root().AddChild("World");
    world.Add<Camera>();
    const Scenery& scenery = world.AddChild("Scenery").Add<Scenery>();
    Image& sheet = Add<Image>({}, Vec2(kSide));
    auto& group = sheet.Owner().Add<CanvasGroup>();
    const Quat turned = Euler({0, 0, 10});

    struct Cover {
        const char* Name;
        std::function<void()> Change;
        bool Hides;
    };
    // The first two cases hide everything behind the sheet. Each of the others could let some of
    // the scenery show, be it at an edge, through a corner or through the colour.
    const Cover covers[] = {
        {"opaque, over the whole screen", [] {}, true},
        {"larger than the screen", [&] { RectTransform::Of(sheet.Owner()).SizeDelta = Vec2(kSide * 2); }, true},
        {"a little translucent", [&] { sheet.Color.a = 0.99f; }, false},
        {"in a translucent group", [&] { group.Alpha = 0.99f; }, false},
        {"a pixel short", [&] { RectTransform::Of(sheet.Owner()).SizeDelta = Vec2(kSide - 1, kSide); }, false},
        {"turned", [&] { sheet.Owner().SetLocalRotation(turned); }, false},
        {"a picture, which may have holes",
         [&] {
             sheet.Sprite = Framed({0, 0, 255, 255}, {0, 0, 0, 0});
         },
         false},
        {"with a material", [&] { sheet.Material = std::make_shared<Material>(); }, false},
    };
    for (const Cover& cover : covers) {
        SCOPED_TRACE(cover.Name);
        // Undoes whatever the case before changed, so that each change is tested alone.
        sheet.Color = Rgb(0x0000ff);
        sheet.Sprite = nullptr;
        sheet.Material = nullptr;
        group.Alpha = 1;
        RectTransform::Of(sheet.Owner()).SizeDelta = Vec2(kSide);
        sheet.Owner().SetLocalRotation(Quat(1, 0, 0, 0));
        cover.Change();

        scenery.Asked = 0;
        const Bitmap picture = Shoot();
        EXPECT_EQ(scenery.Asked, cover.Hides ? 0 : 1);
        // A sheet that hides everything is a clear, which costs no draw.
        EXPECT_EQ(Renderer::Instance().Stats().DrawCalls, cover.Hides ? 0 : 1);
        if (cover.Hides) {
            EXPECT_EQ(CountPixels(picture, 0x0000ff), kSide * kSide);
        }
    }
}

TEST_F(UiTest, AGraphicAboveASheetThatHidesTheWholeScreenStillShowsAndOneBelowItDoesNot) {
    Add<Image>({-100, 0}, {40, 40}).Color = Rgb(0xff0000);
    Image& sheet = Add<Image>({}, Vec2(kSide));
    // Between two bytes on every channel: the clear must round as a vertex colour does.
    sheet.Color = {0.5f, 0.3f, 0.7f, 1};
    Add<Image>({100, 0}, {20, 20}).Color = Rgb(0x00ff00);

    const Bitmap picture = Shoot();
    // Added before the sheet, the red image lies below it, and nothing of it may show.
    EXPECT_EQ(CountPixels(picture, 0xff0000), 0);
    EXPECT_EQ(CountPixels(picture, 0x00ff00), 20 * 20);
    EXPECT_EQ(At(picture, 0, 0), ToColor32(sheet.Color));

    // No longer fully opaque, the sheet is drawn instead of cleared. In a byte 0.999 * 255 = 254.7
    // still rounds to 255, so the pixels must match the clear.
    sheet.Color.a = 0.999f;
    const Bitmap drawn = Shoot();
    EXPECT_EQ(At(drawn, 0, 0), ToColor32(Color{0.5f, 0.3f, 0.7f, 1})) << "drawn, it has the same colour";
    EXPECT_EQ(CountPixels(drawn, 0xff0000), 0);
}

TEST_F(UiTest, AFieldFiltersEachCharacterAndReportsOnlyRealChanges) {
    InputField& field = AddField();
    field.CharacterLimit = 5;
    // Returning 0 drops the character; anything else is what gets inserted.
    field.OnValidateInput = [](const std::string&, int, char32_t added) { return added == 'x' ? 0 : added; };
    std::vector<std::string> changes;
    field.OnValueChanged.Subscribe([&](const std::string& value) { changes.push_back(value); });

    // Nothing has focus yet, so this text reaches no field.
    Write("ignored");
    Tap({90, 0});
    Write("é");
    Device.Clipboard = "axb\ncdef";
    Press(Key::Paste);
    field.SetValue("éabcd");
    Press(Key::Home);
    Press(Key::Backspace);
    Press(Key::Delete);
    Press(Key::Right);
    Write("-");
    // Pasting adds "a", "b", "c" and "d" one at a time: the filter drops the x, the line break is
    // left out, and "e" and "f" exceed the limit, which counts é as one character though it has
    // two bytes. Setting an equal value and Backspace at the start report nothing. Delete removes
    // é, and the dash goes in after "a".
    EXPECT_THAT(changes, ElementsAre("é", "éa", "éab", "éabc", "éabcd", "abcd", "a-bcd"));

    field.ContentType = InputField::Content::Password;
    field.UpdateLabel();
    EXPECT_EQ(field.TextComponent->Value, "*****");
}

TEST_F(UiTest, ALongTextScrollsToTheCaretAndTabMovesOn) {
    InputField& field = AddField({0, 50});
    InputField& next = AddField({0, -50});
    Tap({0, 50});
    Write("the start of a text that is too long, and its end");
    EXPECT_THAT(field.TextComponent->Value, testing::EndsWith("its end"));
    // The label holds only the part of the value around the caret that fits the box, 200 wide.
    EXPECT_LE(field.TextComponent->PreferredWidth(), 200);

    Press(Key::Tab);
    EXPECT_TRUE(next.IsFocused());
    // Without focus there is no caret to follow, so the label shows the beginning again.
    EXPECT_THAT(field.TextComponent->Value, testing::StartsWith("the start"));
}

TEST_F(UiTest, KeysPlayFromTheBottomCentreUnlessAFieldHasThem) {
    const Input& input = Input::Instance();
    InputField& field = AddField();
    Tap({0, 0});
    Press(Key::Other);
    EXPECT_FALSE(input.AnyKeyPressed());

    // Switching the field off also takes its focus away, so keys count as presses again.
    field.Owner().SetActive(false);
    Press(Key::Other);
    EXPECT_TRUE(input.AnyKeyPressed());
    EXPECT_EQ(input.PointerPosition(), Vec2(200, 0));
    Press(Key::Escape);
    EXPECT_FALSE(input.AnyKeyPressed());
    // Escape is no press to play with, and the pointer is back at the middle, where the tap was.
    EXPECT_EQ(input.PointerPosition(), Vec2(200, 200));
}

TEST_F(UiTest, TheLatestCatcherKeepsTheBackKeyFromEveryoneElse) {
    std::string caught;
    for (const char* name : {"lower", "upper"}) {
        Node& panel = Root.AddChild(name);
        // Capturing the reference by reference binds to the node itself, so the callback stays
        // valid after the loop's step ends.
        panel.Add<BackKeyCatcher>().OnBack.Subscribe([&caught, &panel] {
            caught += panel.Name + ' ';
            // Hiding the panel takes its catcher out of the running, which leaves the next key to
            // the one below and the third to the game.
            panel.SetActive(false);
        });
    }
    for (const bool reachesTheGame : {false, false, true}) {
        Send({.Kind = Type::KeyUp, .Key = Key::Escape});
        EXPECT_EQ(Input::Instance().BackReleased(), reachesTheGame);
    }
    EXPECT_EQ(caught, "upper lower ");
}

}  // namespace
