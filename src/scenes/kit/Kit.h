#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Place.h"
#include "ui/widgets/BitmapDigitDisplay.h"
#include "ui/widgets/ButtonBehaviour.h"

/// The words that screens are written in. Each adds a child to `parent` and returns what a builder may want to wire up.
/// Call them inside a recipe or under an inactive node, so that no hook runs before its fields are filled.
namespace Kit {

/// The sort orders of the canvases, from the bottom up. The SDK's message stands over the payment panels, which use it
/// to tell the player what stops a purchase, and over the waiting indicator of a request still in flight.
enum Order { kScreens = 0, kPopups = 10, kOverlay = 20, kPayments = 30, kWaiting = 40, kMessages = 50 };

// Layout.

Node& Group(Node& parent, std::string name, const Place& place = At::Fill());
/// As `Group`, but inactive.
Node& Hidden(Node& parent, std::string name, const Place& place = At::Fill());
void Put(Node& node, const Place& place);
/// Lines up the children that the node has now, about its centre: from the left, or from the top.
void Row(Node& parent, float gap);
void Column(Node& parent, float gap);

// Pictures. Only `Panel`, `Sheet` and `Dim` stop the pointer.

Image& Picture(Node& parent, std::string name, std::string_view sprite, const Place& place);
/// At its own size times `pixelSize`, around the centre of `place`.
Image& Icon(Node& parent, std::string_view sprite, const Place& place = At::Fill(), float pixelSize = 6);
/// "panel" (cream, framed), "panel_inset" (a well inside it), "panel_dark" or "pill".
Image& Panel(Node& parent, std::string name, const Place& place, std::string_view sprite = "panel");
/// Plain colour; a transparent one is a mere area for taps.
Image& Sheet(Node& parent, std::string name, const Color& colour, const Place& place = At::Fill());
/// Darkens all that is behind, with a fade.
Image& Dim(Node& parent);

// Texts. They wrap, and shrink until they fit their place.

struct TextStyle {
    int Size = 60;
    ::Color Color = Palette::kInk;
    bool Outlined = false;
    TextAnchor Alignment = TextAnchor::MiddleCenter;

    TextStyle Sized(int size) const { return {size, Color, Outlined, Alignment}; }
    TextStyle In(const ::Color& colour) const { return {Size, colour, Outlined, Alignment}; }
    TextStyle Aligned(TextAnchor anchor) const { return {Size, Color, Outlined, anchor}; }
    TextStyle Left() const { return Aligned(TextAnchor::MiddleLeft); }
};

// Multiples of 24 are the sharpest sizes. Ink is for cream panels; outlined white reads on anything.
inline const TextStyle kBody{72};
inline const TextStyle kSmall{48};
inline const TextStyle kLight{72, kWhite, true};
inline const TextStyle kTitle{96, kWhite, true};

/// Shows `text` as it stands, or whatever code puts there later.
Text& Label(Node& parent, std::string name, std::string text, const Place& place, const TextStyle& style = kBody);
/// Shows the localized text of `key`.
Text& Caption(Node& parent, std::string name, std::string key, const Place& place, const TextStyle& style = kBody);
/// Knows digits, "/", ":", "+" and "x" for a clock; a digit is 11 x 15 pixels. It pads no zeros.
BitmapDigitDisplay& Digits(Node& parent, std::string name, const Place& place, float pixelSize = 6,
                           TextAlignment alignment = TextAlignment::Center);

// Buttons. They sink, click and grey by themselves. 144 is a good height, 192 for a screen's main action.

/// Green is the main action, red ends or closes, gold costs something, blue and purple lead elsewhere.
enum class Hue { Green, Orange, Blue, Red, Purple, Grey, Cream, Gold };

SpritePtr ButtonSprite(Hue hue);
SpritePtr PressedSprite(Hue hue);
MaterialPtr DisabledMaterial();

struct ButtonLook {
    Kit::Hue Hue = Hue::Green;
    /// A sprite: beside the label, or alone in the middle when there is none.
    std::string Icon;
    /// The label's localization key; or else its text, which code may replace.
    std::string Key;
    std::string Text;
    /// 0 leaves it to the height of the button.
    int TextSize = 0;
};

struct ButtonParts {
    ::Node& Node;
    ::Image& Image;
    ::Button& Button;
    ButtonBehaviour& Behaviour;
    /// Sinks with the press: put anything else that the button shows in here.
    ::Node& Face;
    /// Always there, and empty when the look gave it nothing.
    ::Text& Label;
};

ButtonParts PushButton(Node& parent, std::string name, const Place& place, const ButtonLook& look,
                       std::function<void()> onClick = nullptr);
/// Moves what the face shows onto the button itself, where nothing sinks with the press any more: for a screen that
/// reaches the button's behaviour from the parent of its caption.
void SeatFaceOnButton(const ButtonParts& parts);
/// An invisible button.
Button& TapArea(Node& parent, std::string name, const Place& place, std::function<void()> onClick);
/// The balance, in a button named "Coins" that opens the coin shop. 396 x 120 holds five digits.
BitmapDigitDisplay& CoinCounter(Node& parent, const Place& place);
/// Without its plus button, the counter closes up to the right.
void ShowShopButton(Node& coinCounter, bool shown);

// Larger parts.

struct PopupParts {
    /// The framed panel. Keep content 60 from its sides and bottom, and 120 from its top.
    Node& Frame;
    /// On a banner across its top edge, and named "Title".
    Text& Title;
};

/// A panel named "Frame" in the middle of `parent` that bounces in whenever it is shown. It dims nothing: see `Dim`.
/// With an empty key the title is left to code.
PopupParts Popup(Node& parent, Vec2 size, std::string titleKey = "");
/// A title on a ribbon; 156 is a good height.
Text& Banner(Node& parent, std::string titleKey, const Place& place);
/// A red cross named "Close" on the top right corner of a frame.
ButtonParts CloseButton(Node& frame, std::function<void()> onClick);

/// With the children "Text" and "Placeholder".
InputField& Field(Node& parent, std::string name, const Place& place, std::string placeholder = "");
/// With "Viewport/Content"; put the rows into `Content`, from its top.
ScrollView& Scroll(Node& parent, std::string name, const Place& place, float contentHeight);

}  // namespace Kit
