#include "scenes/screens/TutorialPanel.h"

#include "engine/animation/Animator.h"
#include "game/run/GamePlayScript.h"
#include "game/run/TutorialHandler.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motions.h"
#include "scenes/screens/PointingHand.h"

using namespace Kit;

namespace {

constexpr Place kTapZone{{0, 0}, {1, GamePlayScript::kTutorialTapLimit}, {0, 0}, {0, 0}};

Node& AddMessage(Node& panel, const char* name, const char* key) {
    Node& message = Hidden(panel, name);
    // On the tap zone's edge, where it hides neither the hero nor the next blocks.
    Node& plate = Picture(Group(message, "Edge", kTapZone), "Plate", "panel", At::Top(0, -102, 864, 204)).Owner();
    BounceIn(plate);
    Caption(plate, "Message", key, At::Fill(48, 42, 48, 30), kBody.Sized(84));
    return message;
}

Node& AddHand(Node& parent, const char* name) {
    return AddPointingHand(Group(parent, "Zone", kTapZone), name, At::Centre(0, -84, 0, 0), 7);
}

}  // namespace

TutorialHandler& AddTutorialPanel(Node& screen) {
    Node& panel = Hidden(screen, "Tutorial");
    GroupOf(panel).BlocksHits = false;

    Node& zone = Sheet(panel, "TapZone", Color(Vec3(Palette::kInk), 0.5f), kTapZone).Owner();
    FadeIn(zone);
    Sheet(zone, "Edge", Palette::kGold, At::TopBand(0, 12));
    Caption(zone, "Hint", "tuto_tap_here", At::TopBand(108, 84, 60), kLight.Sized(60));

    auto& handler = panel.Add<TutorialHandler>();
    handler.TutoTurn = AddMessage(panel, "TutoTurn", "tuto_turn");
    handler.TutoShortJump = AddMessage(panel, "TutoShortJump", "tuto_jump");
    handler.TutoDoubleJump = AddMessage(panel, "TutoDoubleJump", "tuto_double_jump");
    handler.TutoRetry = AddMessage(panel, "TutoRetry", "tuto_retry");
    handler.TutorialEnd = AddMessage(panel, "TutorialEnd", "tuto_end");
    handler.TutoTurnHand = AddHand(*handler.TutoTurn, "TutoTurnHand");
    handler.TutoShortJumpHand = AddHand(*handler.TutoShortJump, "TutoShortJumpHand");
    handler.TutoDoubleJumpHand = AddHand(*handler.TutoDoubleJump, "TutoDoubleJumpHand");
    handler.MatrixHand = AddHand(panel, "MatrixHand");
    handler.MatrixHandAnimator = handler.MatrixHand->Require<Animator>();
    return handler;
}
