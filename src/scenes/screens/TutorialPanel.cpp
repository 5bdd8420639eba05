#include "scenes/screens/TutorialPanel.h"

#include "engine/animation/Animator.h"
#include "game/run/GamePlayScript.h"
#include "game/run/TutorialHandler.h"
#include "game/run/TutorialLayout.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motions.h"
#include "scenes/screens/PointingHand.h"

using namespace Kit;

namespace {

constexpr Place kTapZone{{0, 0}, {1, GamePlayScript::kTutorialTapLimit}, {0, 0}, {0, 0}};
/// Where the messages first stand; the layout then moves them off what the player must see.
constexpr float kMessageTop = 186;
constexpr float kMessageHeight = 204;
constexpr float kMessageGap = 18;
constexpr float kEdgeHeight = 12;

Node& AddMessage(Node& panel, const char* name, const char* key, int row = 0) {
    Node& message = Hidden(panel, name);
    const float down = kMessageTop + static_cast<float>(row) * (kMessageHeight + kMessageGap);
    // The layout scales the holder where a full-sized plate would cover what the player must see.
    Node& plate = Picture(Group(message, "Holder"), "Plate", "panel", At::Top(0, down, 864, kMessageHeight)).Owner();
    BounceIn(plate);
    Caption(plate, "Message", key, At::Fill(48, 42, 48, 30), kBody.Sized(84));
    return message;
}

Node& AddHand(Node& parent, const char* name) {
    return AddPointingHand(Group(parent, "Zone", kTapZone), name, At::Centre(0, 36, 0, 0), 7);
}

}  // namespace

TutorialHandler& AddTutorialPanel(Node& screen) {
    Node& panel = Hidden(screen, "Tutorial");
    GroupOf(panel).BlocksHits = false;

    auto& layout = panel.Add<TutorialLayout>();
    // Light enough for the track that runs through it to read, and open around the hero and the danger ahead.
    Node& zone = Sheet(panel, "TapZone", Palette::kClear, kTapZone).Owner();
    FadeIn(zone);
    for (const char* piece : {"ShadeBelow", "ShadeAbove", "ShadeLeft", "ShadeRight"}) {
        layout.Shade.emplace_back(
            &Sheet(zone, piece, Color(Vec3(Palette::kInk), 0.22f), At::Centre(0, 0, 0, 0)).Owner());
    }
    layout.Zone = zone;
    // At the foot of the screen, where the track only comes out of the mist.
    Caption(zone, "Hint", "tuto_tap_here", At::BottomBand(24, 84, 60), kLight.Sized(60));
    // Unbroken and over all that shows, so that the limit never reads as a gap; the shade alone opens.
    Sheet(zone, "Edge", Palette::kGold, At::TopBand(0, kEdgeHeight));

    auto& handler = panel.Add<TutorialHandler>();
    handler.TutoTurn = AddMessage(panel, "TutoTurn", "tuto_turn");
    handler.TutoShortJump = AddMessage(panel, "TutoShortJump", "tuto_jump");
    handler.TutoDoubleJump = AddMessage(panel, "TutoDoubleJump", "tuto_double_jump");
    // Under the hint of the lesson, which shows again with it.
    handler.TutoRetry = AddMessage(panel, "TutoRetry", "tuto_retry", 1);
    handler.TutorialEnd = AddMessage(panel, "TutorialEnd", "tuto_end");
    handler.TutoTurnHand = AddHand(*handler.TutoTurn, "TutoTurnHand");
    handler.TutoShortJumpHand = AddHand(*handler.TutoShortJump, "TutoShortJumpHand");
    handler.TutoDoubleJumpHand = AddHand(*handler.TutoDoubleJump, "TutoDoubleJumpHand");
    handler.MatrixHand = AddHand(panel, "MatrixHand");
    handler.MatrixHandAnimator = handler.MatrixHand->Require<Animator>();

    // Stacked in this order when two show at once: the lesson's hint above the call to try again.
    for (const auto& message :
         {handler.TutoTurn, handler.TutoShortJump, handler.TutoDoubleJump, handler.TutoRetry, handler.TutorialEnd}) {
        layout.Plates.emplace_back(message->FindChild("Holder/Plate"));
    }
    layout.Hands = {handler.TutoTurnHand, handler.TutoShortJumpHand, handler.TutoDoubleJumpHand, handler.MatrixHand};
    return handler;
}
