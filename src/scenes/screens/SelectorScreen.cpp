/*
 * Builds the character selection screen: a clear sheet that carries the selector, then the banner,
 * the name and the buttons. Taps go to the menu controller, while the selector is handed the
 * buttons and labels themselves. The game's menu controller and its gameplay must exist before
 * this runs, as both are followed to find the gameplay root.
 */
#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "game/run/GamePlayScript.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motions.h"
#include "scenes/screens/Screens.h"
#include "scenes/sets/Sets.h"
#include "ui/screens/PimloSelectMenuController.h"
#include "ui/screens/PimloSelector.h"
#include "ui/screens/SharePhotoScript.h"

using namespace Kit;

namespace {

void AddButtons(Node& holder, PimloSelectMenuController& menu, PimloSelector& selector) {
    const Place mainAction = At::Top(0, 0, 600, 204);
    selector.PlayButton =
        PushButton(holder, "Play", mainAction, {Hue::Green, "icon_play", "selector_play_button", "", 96}, [&menu] {
            menu.PlayWithSelectedCharacter();
        }).Node;

    // Buy takes the same rectangle as Play, so the two would overlap if both were active.
    const ButtonParts buy =
        PushButton(holder, "Buy", mainAction, {.Hue = Hue::Gold}, [&menu] { menu.PurchaseSelectedCharacter(); });
    Caption(buy.Face, "Action", "selector_buy_button", At::TopBand(0, 102, 12), kBody.Sized(96));
    selector.InstaBuyPrice = Label(buy.Face, "Price", "", At::BottomBand(0, 72, 12), kBody.In(Palette::kRed));
    selector.InstaBuyButton = buy.Node;

    PushButton(holder, "Home", At::BottomLeft(0, 0, 192, 192), {Hue::Blue, "icon_home"},
               [&menu] { menu.GoToHomeMenu(); });

    const ButtonParts gacha = PushButton(holder, "Gacha", At::BottomRight(0, 0, 768, 192),
                                         {Hue::Purple, "icon_gacha", "Gacha", "", 72}, [&menu] { menu.GotoGacha(); });
    // The price is 216 wide with a margin of 12, hence 228 kept free on the right; 768 - 120 - 228
    // leaves 420 for the words.
    Put(gacha.Label.Owner(), At::Fill(120, 0, 228, 0));
    selector.GachaButton = gacha.Node;
    selector.GachaPrice = Digits(gacha.Face, "Price", At::Right(12, 0, 216, 96), 4, TextAlignment::Right);
    selector.GachaPrice->EndingSprite = Sprite::Named("icon_coin");

    selector.ShareButton =
        PushButton(holder, "Share", At::TopRight(0, 30, 144, 144), {Hue::Orange, "icon_share"}, [&menu] {
            menu.ShareCharacter();
        }).Button;
}

}  // namespace

void BuildSelectorScreen(Node& screen, GameManager& game) {
    // The 3D sets become siblings of the game's node, not children of this screen.
    Node& sets = *game.Owner().Parent();
    auto& menu = screen.Add<PimloSelectMenuController>();
    game.CharacterSelectionMenu = menu;

    auto& selector = Sheet(screen, "Carousel", Palette::kClear).Owner().Add<PimloSelector>();
    menu.CharactersManager = selector;
    selector.GameplayRoot = game.MenuController->Gameplay->Owner();
    selector.SharePhotoScript = BuildShareSet(sets);
    BuildSelectorSet(sets, selector);

    // The menu gets the parent of the node that Banner returns a component of.
    menu.Banner = Banner(screen, "selector_title", At::TopLeft(30, 24, 564, 156)).Owner().Parent();
    selector.DisplayText = Label(screen, "Name", "", At::Centre(0, 642, 960, 168), kTitle.Sized(144));
    menu.CharacterName = selector.DisplayText->Owner();

    // The height holds the main action, 204, and the lower row, 192, with 48 between them.
    menu.ButtonsHolder = Group(screen, "Buttons", At::Bottom(0, 42, 996, 444));
    SlideIn(*menu.ButtonsHolder, {0, -300});
    AddButtons(*menu.ButtonsHolder, menu, selector);
}
