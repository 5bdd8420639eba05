#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "game/run/GamePlayScript.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motions.h"
#include "scenes/screens/Screens.h"
#include "scenes/sets/Sets.h"
#include "ui/screens/PimloGacha.h"
#include "ui/screens/PimloSelectMenuController.h"
#include "ui/screens/PimloSelector.h"
#include "ui/screens/SharePhotoScript.h"

using namespace Kit;

namespace {

/// The plate keeps its top just under the pedestal, and stops short enough of the buttons at 9:16 to read as apart.
constexpr float kPlateY = -558, kPlateHeight = 216;

void AddNameplate(Node& result, PimloGacha& gacha) {
    Node& plate = Group(result, "Nameplate", At::Centre(0, kPlateY, 780, kPlateHeight));
    BounceIn(plate);
    Picture(plate, "Plate", "panel_dark", At::Fill());
    gacha.CatName = Label(plate, "Name", "", At::TopBand(6, 138, 36), kTitle.Sized(120));
    gacha.CatOwned = Label(plate, "Owned", "", At::BottomBand(18, 72, 36), kLight.In(Palette::kGold));
}

void AddButtons(Node& result, PimloGacha& gacha) {
    Node& row = Group(result, "Buttons", At::Bottom(0, 42, 996, 192));
    SlideIn(row, {0, -300}, 0.1f);
    gacha.OKButtonImage =
        PushButton(row, "OK", At::Right(0, 0, 444, 192), {Hue::Green, "icon_tick", "ok_button", "", 96}, [&gacha] {
            gacha.OnOKClicked();
        }).Image;

    // Only one of the two shows at a time.
    // The gacha fades each caption through the behaviour of the caption's parent, so the caption sits on its button.
    const auto addReroll = [&](const char* icon) {
        const ButtonParts parts =
            PushButton(row, "ReRoll", At::Left(0, 0, 516, 192), {Hue::Purple, icon, "gacha_reroll_button"},
                       [&gacha] { gacha.OnChangeClicked(); });
        SeatFaceOnButton(parts);
        return parts;
    };
    const ButtonParts forVideo = addReroll("icon_video"), forFree = addReroll("icon_reroll");
    gacha.ReRollOnBTN_wad = forVideo.Node;
    gacha.ReRollOnBTN_wadImage = forVideo.Image;
    gacha.RerollTextWAD = forVideo.Label;
    gacha.ReRollOnBTN_free = forFree.Node;
    gacha.ReRollOnBTN_freeImage = forFree.Image;
    gacha.RerollTextFree = forFree.Label;
}

}  // namespace

void BuildGachaScreen(Node& screen, GameManager& game) {
    auto& gacha = screen.Add<PimloGacha>();
    game.Gacha = game.MenuController->GachaPanel = gacha;
    gacha.GameSceneRoot = game.MenuController->Gameplay->Owner();
    gacha.SharePhotoScript = game.CharacterSelectionMenu->CharactersManager->SharePhotoScript;
    gacha.Blocker = Sheet(screen, "Blocker", Palette::kClear).Owner();

    Node& result = Hidden(screen, "Result");
    AddNameplate(result, gacha);
    AddButtons(result, gacha);
    BuildGachaSet(*game.Owner().Parent(), gacha, result);
}
