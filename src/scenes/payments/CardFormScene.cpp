#include "cash/CreditCardUI.h"
#include "scenes/kit/Kit.h"
#include "scenes/payments/PaymentsScene.h"

using namespace Kit;

namespace {

// A row is a title, a field and room for two lines of warning.
constexpr float kTitleHeight = 60, kFieldHeight = 126, kWarningHeight = 84;
constexpr float kRowHeight = kTitleHeight + kFieldHeight + kWarningHeight;
constexpr int kRows = 4;
constexpr float kRowWidth = 864, kHalfWidth = 414;

enum class Span { Whole, Left, Right };

struct CardField {
    const char* Name;
    int Row;
    ::Span Span;
    const char* Placeholder;
    int CharacterLimit;
};

// clang-format off
constexpr CardField kCardFields[] = {
    {"InputField_Number", 0, Span::Whole, "0000 0000 0000 0000", 23},
    {"InputField_Date",   1, Span::Left,  "MM/YY",                7},
    {"InputField_CVC",    1, Span::Right, "123",                  4},
    {"InputField_First",  2, Span::Left,  "As on card",          64},
    {"InputField_Last",   2, Span::Right, "As on card",          64},
    {"InputField_Email",  3, Span::Whole, "name@example.com",   254},
};
// clang-format on

void BuildField(Node& content, const CardField& kind) {
    const float down = static_cast<float>(kind.Row) * kRowHeight + kTitleHeight;
    const float width = kind.Span == Span::Whole ? kRowWidth : kHalfWidth;
    const Place place = (kind.Span == Span::Right ? At::TopRight : At::TopLeft)(0, down, width, kFieldHeight);
    InputField& field = Field(content, kind.Name, place, kind.Placeholder);
    field.CharacterLimit = kind.CharacterLimit;

    Node& node = field.Owner();
    Put(field.TextComponent->Owner(), At::Fill(36, 6, 96, 6));
    Label(node, "Title", "", At::TopBand(-kTitleHeight, kTitleHeight, 12), kSmall.Left());

    Node& notice = Group(node, "Notice");
    const Place mark = At::Right(24, 0, 64, 64);
    Picture(notice, "R", "icon_tick", mark).Color = Palette::kLime;
    Picture(notice, "W", "icon_close", mark).Color = Rgb(0xe8485a);
    Label(notice, "Text", "", At::BottomBand(-kWarningHeight, kWarningHeight - 6, 12),
          kSmall.Sized(36).In(Palette::kRed).Aligned(TextAnchor::UpperLeft));
}

void BuildBackOfCard(Node& parent, const Place& place) {
    Node& card = Sheet(parent, "Card", Palette::kMist, place).Owner();
    Sheet(card, "Stripe", Palette::kInk, At::TopBand(18, 36));
    Sheet(card, "Signature", kWhite, At::BottomLeft(18, 24, 96, 60));
    Label(Sheet(card, "Code", Palette::kGold, At::BottomRight(18, 24, 108, 60)).Owner(), "Digits", "123", At::Fill(),
          kSmall);
}

void BuildCvcHint(Node& cvc) {
    Icon(TapArea(*cvc.FindChild("Title"), "HelpBtn", At::Right(-24, 12, 120, 120), nullptr).Owner(), "icon_info",
         At::Fill(), 4);

    // It grows upward from the field's title.
    constexpr float kHeight = 252;
    Node& hint = Panel(cvc, "FloatCVC", At::TopRight(0, 0, kRowWidth, kHeight), "panel_dark").Owner();
    RectTransform::Of(hint).Pivot.y = 0;
    hint.SetLocalPosition({hint.LocalPosition().x, kTitleHeight + 12, 0});
    BuildBackOfCard(hint, At::Left(42, 0, 240, 156));
    Label(hint, "Hint", "The 3 digits on the back of your card, or 4 on the front", At::Fill(312, 24, 30, 24),
          kSmall.In(kWhite).Left());
}

}  // namespace

void BuildCardForm(Node& canvas) {
    Node& form = Group(canvas, "CreditCardUI");
    form.Add<CreditCardUI>();
    Dim(form);

    constexpr float kStatusHeight = 56;
    const auto [frame, title] = Popup(form, {996, 1500 + kStatusHeight});
    frame.Name = "No_Main";
    title.Value = "Credit card";
    CloseButton(frame, nullptr).Node.Name = "_OnClose_";

    constexpr float kHeight = kRows * kRowHeight;
    Node& content = Scroll(frame, "ScrollView", At::Top(0, 138, kRowWidth, kHeight), kHeight).Content->Owner();
    for (const CardField& kind : kCardFields) BuildField(content, kind);
    BuildCvcHint(*content.FindChild("InputField_CVC"));

    PushButton(frame, "OnConfirm", At::Bottom(0, 78, kRowWidth, 180), {.Text = "Pay", .TextSize = 96});
    // As on the deposit screen.
    const Place status = At::Bottom(0, 258, kRowWidth, kStatusHeight);
    Label(frame, "Confirming", "A payment for this pack is still being confirmed", status, kSmall)
        .Owner()
        .SetActive(false);
    TapArea(form, "ClickCVC", At::Fill(), nullptr);
}
