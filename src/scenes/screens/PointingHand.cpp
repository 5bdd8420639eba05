/*
 * Builds a hand that glides to its target, swaps to the pressed sprite at 0.55 seconds, lets go at
 * 0.85 and is back at its start by 1.2, where the loop joins without a jump.
 */
#include "scenes/screens/PointingHand.h"

#include "engine/animation/Animator.h"
#include "scenes/kit/Kit.h"

Node& AddPointingHand(Node& parent, const char* name, const Place& place, float pixelSize) {
    constexpr float kPress = 0.55f, kRelease = 0.85f, kLap = 1.2f;
    Node& hand = Kit::Hidden(parent, name, place);
    Image& image = Kit::Icon(hand, "hand", At::Fill(), pixelSize);
    const auto show = [&image](const char* sprite) {
        return [&image, shown = Sprite::Named(sprite)] { image.Sprite = shown; };
    };

    // The offset scales with the hand: a pixel size of 10 gives (20, -60).
    const Vec3 away = Vec3(2, -6, 0) * pixelSize;
    const Curve<Vec3> reach{
        {0, away}, {kPress, Vec3(0), Ease::InOutSine}, {kRelease, Vec3(0)}, {kLap, away, Ease::OutQuad}};
    hand.Add<Animator>().AddState("Tap", Clip(kLap)
                                             .Looping()
                                             .Move(image.Owner(), reach)
                                             .At(0, show("hand"))
                                             .At(kPress, show("hand_down"))
                                             .At(kRelease, show("hand")));
    return hand;
}
