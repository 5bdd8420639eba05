/*
 * Makes the widgets from which the screens and popups are put together. Each function adds a node
 * to a parent, places it through anchors and offsets, attaches its components and returns a
 * reference for further tuning. Larger pieces are stacked from smaller ones: a button is a tap
 * area with a face, a label and perhaps an icon, and a popup is a panel with a banner. Some later
 * calls find parts by node name or component, so these belong to the contract between the
 * functions.
 */
#include "scenes/kit/Kit.h"

#include <fmt/core.h>

#include "scenes/kit/Motions.h"
#include "ui/widgets/AnimButtonTexts.h"
#include "ui/widgets/LeadingIcon.h"
#include "ui/widgets/TextLocalizer.h"

namespace Kit {
namespace {

constexpr float kPixel = Image::kDefaultPixelSize;
// The side of a 16-pixel icon at the default pixel size.
constexpr float kIconSize = 16 * kPixel;
constexpr int kSmallestText = 30;
/// What the plus button adds to the width of the coin counter.
constexpr float kMoreRoom = 72;

// A button's face lies above a lip, which a press pushes in.
constexpr float kFaceSide = 3 * kPixel, kFaceTop = 2 * kPixel, kFaceBottom = 4 * kPixel, kPressDepth = 2 * kPixel;

// Indexed by the value of Hue, so the order must match that enum. A new hue needs a name here and
// two sprites, "button_<name>" and "button_<name>_down".
constexpr const char* kHueNames[] = {"green", "orange", "blue", "red", "purple", "grey", "cream", "gold"};

// Kept as a service, so that all buttons share one disabled material.
struct SharedMaterials {
    MaterialPtr Disabled = std::make_shared<Material>(Material{.Name = "Disabled", .Greyscale = true});
};

void LineUp(Node& parent, float gap, Vec2 direction) {
    // The absolute value is needed because a column's direction is negative, while lengths must
    // add up.
    const auto lengthOf = [&](Node* child) { return std::abs(glm::dot(RectTransform::Of(*child).Size(), direction)); };
    // Starting at minus one gap leaves n - 1 gaps for n children. Without children neither loop
    // runs.
    float total = -gap;
    for (Node* child : parent.Children()) total += lengthOf(child) + gap;

    // The line is centred on the parent. Five children of 144 with gaps of 12 total 768, so the
    // line starts at -384 and the first two centres lie at -312 and -156.
    float start = -total / 2;
    for (Node* child : parent.Children()) {
        const Vec2 centre = direction * (start + lengthOf(child) / 2);
        const Vec2 size = RectTransform::Of(*child).Size();
        // Keeps the child's present size but replaces its anchors, so a child that stretched with
        // the parent no longer does.
        Put(*child, At::Centre(centre.x, centre.y, size.x, size.y));
        start += lengthOf(child) + gap;
    }
}

void BindToKey(Text& text, std::string key) {
    // Text without a key stays under the caller's control.
    if (key.empty()) return;
    auto& localizer = text.Owner().Add<TextLocalizer>();
    localizer.LocKey = std::move(key);
    // Called at once, so the text is there before the label is first shown.
    localizer.LocalizeText();
}

TextStyle LabelStyleOn(Hue hue) { return hue == Hue::Cream || hue == Hue::Gold ? kBody : kLight; }

}  // namespace

Node& Group(Node& parent, std::string name, const Place& place) {
    Node& node = parent.AddChild(std::move(name));
    Put(node, place);
    return node;
}

Node& Hidden(Node& parent, std::string name, const Place& place) {
    // Whatever is added to the node afterwards is built while it is inactive.
    Node& node = Group(parent, std::move(name), place);
    node.SetActive(false);
    return node;
}

void Put(Node& node, const Place& place) {
    RectTransform& rect = RectTransform::Of(node);
    rect.AnchorMin = place.AnchorMin;
    rect.AnchorMax = place.AnchorMax;
    rect.SizeDelta = place.SizeDelta;
    // Set after the anchors, since the position is measured from them.
    rect.SetAnchoredPosition(place.Position);
}

void Row(Node& parent, float gap) { LineUp(parent, gap, {1, 0}); }

// The direction points down, so the first child is at the top.
void Column(Node& parent, float gap) { LineUp(parent, gap, {0, -1}); }

Image& Picture(Node& parent, std::string name, std::string_view sprite, const Place& place) {
    auto& image = Group(parent, std::move(name), place).Add<Image>();
    image.Sprite = Sprite::Named(sprite);
    // Decoration lets taps through to what lies beneath.
    image.AcceptsHits = false;
    return image;
}

Image& Icon(Node& parent, std::string_view sprite, const Place& place, float pixelSize) {
    // Only the middle of the place's anchors and its position count; its size is ignored. Filling
    // the parent gives anchors 0 and 1, hence 0.5, so the icon sits in the centre.
    const Vec2 anchor = (place.AnchorMin + place.AnchorMax) * 0.5f;
    Image& image = Picture(parent, "Icon", sprite, {anchor, anchor, place.Position, {}});
    // Must precede SetNativeSize, which works out the size from it: a 16-pixel sprite at 12 units
    // per pixel is 192 wide.
    image.PixelSize = pixelSize;
    image.SetNativeSize();
    return image;
}

Image& Panel(Node& parent, std::string name, const Place& place, std::string_view sprite) {
    Image& image = Picture(parent, std::move(name), sprite, place);
    // Unlike a plain picture, a panel stops taps, so they do not reach what it covers.
    image.AcceptsHits = true;
    return image;
}

Image& Sheet(Node& parent, std::string name, const Color& colour, const Place& place) {
    auto& image = Group(parent, std::move(name), place).Add<Image>();
    // The image keeps its default of taking hits, even with a clear colour; TapArea depends on
    // that.
    image.Color = colour;
    return image;
}

Image& Dim(Node& parent) {
    Image& dim = Sheet(parent, "Dim", Palette::kDim);
    FadeIn(dim.Owner());
    return dim;
}

Text& Label(Node& parent, std::string name, std::string text, const Place& place, const TextStyle& style) {
    auto& label = Group(parent, std::move(name), place).Add<Text>();
    label.Value = std::move(text);
    label.FontSize = style.Size;
    label.MinFontSize = kSmallestText;
    label.Color = style.Color;
    label.Alignment = style.Alignment;
    if (style.Outlined) label.OutlineColor = label.ShadowColor = Palette::kInk;
    return label;
}

Text& Caption(Node& parent, std::string name, std::string key, const Place& place, const TextStyle& style) {
    Text& label = Label(parent, std::move(name), "", place, style);
    BindToKey(label, std::move(key));
    return label;
}

BitmapDigitDisplay& Digits(Node& parent, std::string name, const Place& place, float pixelSize,
                           TextAlignment alignment) {
    auto& display = Group(parent, std::move(name), place).Add<BitmapDigitDisplay>();
    // Pushed in order, so that the index in Digits equals the digit.
    for (int digit = 0; digit <= 9; ++digit) display.Digits.push_back(Sprite::Named(fmt::format("digit_{}", digit)));
    // Characters other than digits are mapped here; an "x" in the shown string is drawn as the
    // clock.
    display.SpecialChars = {{Sprite::Named("digit_slash"), "/"},
                            {Sprite::Named("digit_colon"), ":"},
                            {Sprite::Named("digit_plus"), "+"},
                            {Sprite::Named("digit_clock"), "x"}};
    display.Alignement = alignment;
    display.Scale = pixelSize;
    // Neighbours share their outline.
    display.Spacing = -pixelSize;
    display.TrailingZeros = 1;
    return display;
}

SpritePtr ButtonSprite(Hue hue) { return Sprite::Named(fmt::format("button_{}", kHueNames[static_cast<int>(hue)])); }

SpritePtr PressedSprite(Hue hue) {
    return Sprite::Named(fmt::format("button_{}_down", kHueNames[static_cast<int>(hue)]));
}

MaterialPtr DisabledMaterial() { return Services::Get<SharedMaterials>().Disabled; }

ButtonParts PushButton(Node& parent, std::string name, const Place& place, const ButtonLook& look,
                       std::function<void()> onClick) {
    Button& button = TapArea(parent, std::move(name), place, std::move(onClick));
    Node& node = button.Owner();
    auto& image = node.Require<Image>();
    // TapArea leaves the image clear, which would hide the button's sprites.
    image.Color = kWhite;
    button.SetSprites(ButtonSprite(look.Hue), PressedSprite(look.Hue));

    Node& face = Group(node, "Face", At::Fill(kFaceSide, kFaceBottom, kFaceSide, kFaceTop));
    const bool hasLabel = !look.Key.empty() || !look.Text.empty();
    const bool hasIcon = !look.Icon.empty();
    // An icon that stands alone grows with its button, and so does a label.
    const bool isTall = place.SizeDelta.y >= 2 * kIconSize;
    // With no words beside it the icon is centred on the face.
    if (hasIcon && !hasLabel) Icon(face, look.Icon, At::Fill(), isTall ? 8 : kPixel);
    // An explicit size in the look wins over the one that follows from the button's height.
    const int textSize = look.TextSize > 0 ? look.TextSize : (isTall ? kTitle : kBody).Size;
    // Leaves room on the left for an icon beside the words.
    const float indent = hasIcon && hasLabel ? kIconSize + 4 * kPixel : kPixel;
    // Made even when there are no words, because the button's behaviour and the returned parts
    // refer to it.
    Text& label =
        Label(face, "Label", look.Text, At::Fill(indent, 0, kPixel, 0), LabelStyleOn(look.Hue).Sized(textSize));
    // A key, when given, replaces the literal text.
    BindToKey(label, look.Key);
    if (hasIcon && hasLabel) {
        auto& icon = Icon(face, look.Icon).Owner().Add<LeadingIcon>();
        icon.Words = label;
        icon.Lead = kIconSize / 2 + 3 * kPixel;
    }

    auto& behaviour = node.Add<ButtonBehaviour>();
    behaviour.DisabledMaterial = DisabledMaterial();
    behaviour.ButtonText = label;

    auto& sink = node.Add<AnimButtonTexts>();
    sink.TextToAnimate = RectTransform::Of(face);
    // The resting position is recorded now, so the face must already be in its place; moving it
    // later would need both positions set again.
    sink.OriginPoz = face.LocalPosition();
    sink.AnimPoz = sink.OriginPoz - Vec2(0, kPressDepth);
    return {node, image, button, behaviour, face, label};
}

void SeatFaceOnButton(const ButtonParts& parts) {
    const RectTransform& face = RectTransform::Of(parts.Face);
    for (Node* shown : parts.Face.Children()) {
        RectTransform& rect = RectTransform::Of(*shown);
        shown->SetParent(parts.Node);
        // The child's anchors now refer to the larger button, so it has to shrink by what the face
        // was inset. The face is 6 pixels smaller each way: a child that spans it fully loses 6,
        // and one anchored to a point loses nothing.
        rect.SizeDelta += face.SizeDelta * (rect.AnchorMax - rect.AnchorMin);
        rect.SetAnchoredPosition(rect.AnchoredPosition() + face.AnchoredPosition());
    }
    // The face has nothing left to carry, so the press animation lets go of it.
    parts.Node.Require<AnimButtonTexts>().TextToAnimate = nullptr;
}

Button& TapArea(Node& parent, std::string name, const Place& place, std::function<void()> onClick) {
    auto& button = Sheet(parent, std::move(name), Palette::kClear, place).Owner().Add<Button>();
    // An empty function is not subscribed, which lets callers pass nullptr and attach a handler
    // later.
    if (onClick) button.OnClick.Subscribe(std::move(onClick));
    return button;
}

BitmapDigitDisplay& CoinCounter(Node& parent, const Place& place) {
    // The click is connected further down, once the display that it calls exists.
    Button& button = TapArea(parent, "Coins", place, nullptr);
    Node& node = button.Owner();
    node.Add<ButtonBehaviour>();
    // ShowShopButton looks up "Purse" and "More" by these names, so they must be renamed together.
    Node& purse = Group(node, "Purse", At::Fill(0, 0, kMoreRoom, 0));
    Picture(purse, "Pill", "pill", At::Fill(36, 12, 0, 12));
    Icon(purse, "icon_coin", At::Left(0, 0, kIconSize, kIconSize));
    Icon(Picture(node, "More", "button_green", At::Right(0, 0, 96, 108)).Owner(), "icon_plus", At::Centre(0, 6, 0, 0),
         4);

    BitmapDigitDisplay& balance = Digits(purse, "Balance", At::Fill(kIconSize - kPixel, 0, 24, 0), 4);
    button.OnClick.Subscribe(balance, [&balance] { balance.OpenCoinShop(); });
    return balance;
}

void ShowShopButton(Node& coinCounter, bool shown) {
    coinCounter.FindDescendant("More")->SetActive(shown);
    // The purse keeps its width and only shifts. In a counter 396 wide it is 324 in both cases,
    // and moves 72 to the right when the plus button goes.
    Put(*coinCounter.FindDescendant("Purse"), shown ? At::Fill(0, 0, kMoreRoom, 0) : At::Fill(kMoreRoom, 0, 0, 0));
}

PopupParts Popup(Node& parent, Vec2 size, std::string titleKey) {
    Node& frame = Panel(parent, "Frame", At::Centre(0, 0, size.x, size.y)).Owner();
    BounceIn(frame);
    // Leaves 132 units on each side, up to a limit: a popup of 936 gets a banner of 672, and from
    // 984 on it stays at 720.
    const float bannerWidth = std::min(size.x - 264, 720.f);
    return {frame, Banner(frame, std::move(titleKey), At::Top(0, -54, bannerWidth, 156))};
}

Text& Banner(Node& parent, std::string titleKey, const Place& place) {
    Node& banner = Picture(parent, "Banner", "banner", place).Owner();
    return Caption(banner, "Title", std::move(titleKey), At::Fill(13 * kPixel, 8 * kPixel, 13 * kPixel, 2 * kPixel),
                   kTitle);
}

ButtonParts CloseButton(Node& frame, std::function<void()> onClick) {
    // The negative offsets let the button hang over the frame's corner.
    return PushButton(frame, "Close", At::TopRight(-30, -42, 132, 138), {Hue::Red, "icon_close"}, std::move(onClick));
}

InputField& Field(Node& parent, std::string name, const Place& place, std::string placeholder) {
    Node& node = Panel(parent, std::move(name), place, "field").Owner();
    // Shared by the hint and the typed text, so that both begin at the same spot.
    const Place inside = At::Fill(6 * kPixel, kPixel, 6 * kPixel, kPixel);
    Text& hint = Label(node, "Placeholder", std::move(placeholder), inside, kSmall.In(Palette::kGrey).Left());
    Text& text = Label(node, "Text", "", inside, kBody.Sized(60).Left());
    // Keeps the entry on one line.
    text.Wrap = false;
    text.MinFontSize = 0;

    auto& field = node.Add<InputField>();
    field.TextComponent = text;
    field.Placeholder = hint;
    return field;
}

ScrollView& Scroll(Node& parent, std::string name, const Place& place, float contentHeight) {
    Node& node = Sheet(parent, std::move(name), Palette::kClear, place).Owner();
    Node& viewport = Group(node, "Viewport");
    viewport.Add<CanvasGroup>().Clips = true;
    RectTransform& content = RectTransform::Of(Group(viewport, "Content", At::TopBand(0, contentHeight)));
    // With the pivot on its upper edge the content hangs from the top, so more height extends it
    // downwards.
    content.Pivot = {0.5f, 1};
    // The place was worked out for the former pivot; zero now puts the upper edge at the top of
    // the viewport.
    content.SetAnchoredPosition({0, 0});

    auto& view = node.Add<ScrollView>();
    view.Content = content;
    return view;
}

}  // namespace Kit
