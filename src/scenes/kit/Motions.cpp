#include "scenes/kit/Motions.h"

#include "engine/animation/Animator.h"
#include "ui/widgets/Entrance.h"

namespace Kit {
namespace {

Entrance& AddFadingEntrance(Node& node, float delay) {
    GroupOf(node);
    auto& entrance = node.Add<Entrance>();
    entrance.FromAlpha = 0;
    entrance.Delay = delay;
    return entrance;
}

Curve<Vec3> ThereAndBack(Vec3 rest, Vec3 peak, float seconds) {
    return {{0, rest}, {seconds / 2, peak, Ease::InOutSine}, {seconds, rest, Ease::InOutSine}};
}

void Loop(Node& node, Clip clip) { node.Add<Animator>().AddState("Loop", clip.Looping()); }

}  // namespace

void BounceIn(Node& node, float delay) { AddFadingEntrance(node, delay).FromScale = 0.7f; }

void SlideIn(Node& node, Vec2 fromOffset, float delay) { AddFadingEntrance(node, delay).FromOffset = fromOffset; }

void FadeIn(Node& node, float delay) { AddFadingEntrance(node, delay).Seconds = 0.4f; }

void Pulse(Node& node, float amount, float seconds) {
    Loop(node, Clip(seconds).Scale(node, ThereAndBack(Vec3(1), Vec3(1 + amount), seconds)));
}

void Bob(Node& node, Vec2 offset, float seconds) {
    const Vec3 rest = node.LocalPosition();
    Loop(node, Clip(seconds).Move(node, ThereAndBack(rest, rest + Vec3(offset, 0), seconds)));
}

void Spin(Node& node, float secondsPerTurn, Vec3 axis) {
    Loop(node, Clip(secondsPerTurn).Rotate(node, {{0, {0, 0, 0}}, {secondsPerTurn, axis * -360.f}}));
}

Clip& Slide(Clip& clip, Node& node, Vec2 fromOffset, Vec2 toOffset) {
    const Vec3 rest = node.LocalPosition();
    const Ease ease = toOffset == Vec2(0) ? Ease::OutCubic : Ease::InQuad;
    return clip.Move(node, {{0, rest + Vec3(fromOffset, 0)}, {clip.Length(), rest + Vec3(toOffset, 0), ease}});
}

Clip& Fade(Clip& clip, Node& node, float from, float to) {
    return clip.Animate(Curve<float>{{0, from}, {clip.Length(), to}},
                        [group = Handle(GroupOf(node))](float alpha) { group->Alpha = alpha; });
}

CanvasGroup& GroupOf(Node& node) {
    auto* group = node.Get<CanvasGroup>();
    return group ? *group : node.Add<CanvasGroup>();
}

}  // namespace Kit
