#include "engine/animation/Animator.h"
#include "engine/input/BackKeyCatcher.h"
#include "game/GameManager.h"
#include "game/look/CharacterUIDisplayer.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"
#include "ui/screens/NerioGiftPopup.h"

using namespace Kit;

namespace {

constexpr int kPictureWidth = 720, kPictureHeight = 432;
/// Room for three lines of body between the picture and the button, as German and Italian need.
constexpr float kFrameHeight = 1212, kBodyTop = 630, kBodyBottom = 294;

/// The model is loaded only when the popup shows, which for most players is never.
void AddGuest(Node& picture, const char* id, float side) {
    constexpr float kUnitsPerMetre = 66;
    Node& stand = Group(picture, id, At::Bottom(side * 210, 66, 0, 0));
    auto& displayer = stand.Add<CharacterUIDisplayer>();
    displayer.CharacterRoot = stand.AddChild("CharacterRoot");
    displayer.CharacterRoot->SetLocalScale(Vec3(kUnitsPerMetre));
    displayer.CharacterRoot->SetLocalRotation(Euler({-12, 0, 0}) * Yaw(180 + side * 22));
    stand.Add<Animator>().AddState("Enter", Clip().At(0, [&displayer, id] { displayer.Init(id); }));
}

}  // namespace

void BuildGiftPopup(Node& overlay, GameManager& game) {
    auto& popup = overlay.Add<NerioGiftPopup>();
    game.NerioGiftPopup = overlay;
    // It takes no back key, and the home screen beneath must not hear one either.
    overlay.Add<BackKeyCatcher>();
    Dim(overlay);
    Node& frame = Popup(overlay, {936, kFrameHeight}, "gift_popup_title").Frame;
    CloseButton(frame, [&popup] { popup.Close(); });

    Node& border =
        Picture(frame, "Border", "panel_dark", At::Top(0, 132, kPictureWidth + 36, kPictureHeight + 36)).Owner();
    popup.ImgTarget = Sheet(border, "Picture", kWhite, At::Centre(0, 0, kPictureWidth, kPictureHeight));
    popup.RawImgNameInRessources = "gift_picture";
    popup.Width = kPictureWidth;
    popup.Height = kPictureHeight;
    AddGuest(border, GameManager::kGiftCharacters[0], -1);
    AddGuest(border, GameManager::kGiftCharacters[1], 1);

    Caption(frame, "Body", "gift_popup_body", At::Fill(72, kBodyBottom, 72, kBodyTop));
    PushButton(frame, "OK", At::Bottom(0, 72, 648, 180), {Hue::Green, "icon_cat", "gift_popup_button"},
               [&popup] { popup.GoToSelector(); });
}
