/*
 * Builds the coin shop popup over a dimmed overlay and fills it with a grid of coin packs. The
 * shop script is added first, because the back key and the close button both call into it. Each
 * card carries a PurchaseButton of its own, which holds the offer's ID and the labels for amount
 * and price, created empty, and which takes the card's clicks.
 */
#include "engine/input/BackKeyCatcher.h"
#include "engine/text/Format.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motions.h"
#include "scenes/screens/Screens.h"
#include "ui/screens/CoinShopScript.h"
#include "ui/screens/PurchaseButton.h"

using namespace Kit;

namespace {

constexpr int kPacks = 4;
constexpr int kColumns = 2;
constexpr Vec2 kCardSize{390, 564};
constexpr float kGap = 24;

void BuildPack(Node& frame, int index) {
    // The half centres exactly two columns: x is -207 or 207, from half of 390 + 24. Another
    // kColumns needs another offset. Rows step by 588, so index 3 starts 732 down and ends at
    // 1296, inside the frame's 1380.
    const float x = (static_cast<float>(index % kColumns) - 0.5f) * (kCardSize.x + kGap);
    const int row = index / kColumns;
    const float down = 144 + static_cast<float>(row) * (kCardSize.y + kGap);
    Node& slot = Group(frame, "Slot", At::Top(x, down, kCardSize.x, kCardSize.y));
    BounceIn(slot, 0.04f * static_cast<float>(index));

    const ButtonParts card = PushButton(slot, Format("Pack{0}", index), At::Fill(), {Hue::Purple});
    auto& purchase = card.Node.Add<PurchaseButton>();
    purchase.OfferID = Format("CoinPack{0}", index);
    card.Button.OnClick.Subscribe(purchase, [&purchase] { purchase.Onclicked(); });

    Picture(card.Face, "Rays", "rays", At::Centre(0, 6, 324, 324)).Color = Color(Vec3(Palette::kGold), 0.3f);
    // Offers count from 0 but icons from 1: the first card pairs CoinPack0 with icon_coins_1.
    Icon(card.Face, Format("icon_coins_{0}", index + 1), At::Centre(0, 6, 0, 0), 8);
    purchase.CoinAmount = Label(card.Face, "CoinAmount", "", At::TopBand(12, 108), kTitle.In(Palette::kGold));

    Node& tag = Picture(card.Face, "Tag", "button_green", At::BottomBand(12, 120, 12)).Owner();
    Label(tag, "Dollar", "$", At::Centre(-60, 6, 54, 84), kLight);
    purchase.PriceTag = Label(tag, "PriceTag", "", At::Centre(54, 6, 180, 84), kLight.Left());
    purchase.PriceTag->Wrap = false;
    purchase.PriceTag->MinFontSize = 0;
}

}  // namespace

void BuildCoinShop(Node& overlay, GameManager&) {
    auto& shop = overlay.Add<CoinShopScript>();
    overlay.Add<BackKeyCatcher>().OnBack.Subscribe(shop, [&shop] { shop.OnBackKey(); });
    Dim(overlay);

    Node& frame = Popup(overlay, {936, 1380}, "coinshop_title").Frame;
    CloseButton(frame, [&shop] { shop.Close(); });
    for (int index = 0; index < kPacks; ++index) BuildPack(frame, index);
}
