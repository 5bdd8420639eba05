/*
 * Computes the hero's motions as pure functions: each takes a point of its clip and builds a whole
 * HeroPose from waves and easing curves, with nothing carried over between calls. Of the helpers,
 * Stride sets the swing of the limbs, SpreadArms adds to the arms' angles, and Flutter sets scarf,
 * tail and wings. A motion that is looped has to end in the pose it began with, so its waves
 * complete whole swings.
 */
#include "scenes/run/HeroPoses.h"

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

/// Swings between -1 and 1 that many times in a clip, late by a share of a swing.
float Wave(float t, float cycles, float lag = 0) { return std::sin(glm::radians(360 * (t * cycles - lag))); }

/// Taller and thinner, or shorter and wider.
Vec3 Stretch(float amount) { return {1 - amount / 2, 1 + amount, 1 - amount / 2}; }

// Adds to the angles instead of setting them, so it can widen arms that are already spread, as
// Respawn does on top of Stand's 10 degrees.
void SpreadArms(HeroPose& pose, float degrees) {
    pose.ArmR.z += degrees;
    pose.ArmL.z -= degrees;
}

/// Each arm swings against the leg on its side.
void Stride(HeroPose& pose, float degrees) {
    pose.LegL.x = pose.ArmR.x = degrees;
    pose.LegR.x = pose.ArmL.x = -degrees;
}

void Flutter(HeroPose& pose, float t, float cycles, float lift) {
    // Sideways swings run at half the rate, so a looping clip needs an even number of cycles: at 3
    // the tail would do 1.5 swings, end on the far side of where it began, and snap back.
    pose.Scarf = {lift + 16 * Wave(t, cycles, 0.2f), 14 * Wave(t, cycles / 2), 0};
    pose.Tail = {lift / 2, 22 * Wave(t, cycles / 2, 0.3f), 0};
    pose.Wings = 0.5f + 0.5f * Wave(t, cycles);
}

}  // namespace

namespace HeroPoses {

HeroPose Stand(float t) {
    const float breath = Wave(t, 3);
    // The fifth power keeps the sign but flattens small values: a wave of 0.5 gives 0.09, while
    // from about 0.8 on the clamp holds it at 1. So the hero looks ahead, turns its head, and
    // holds the glance a while.
    const float glance = glm::clamp(3 * Wave(t, 1) * std::pow(Wave(t, 1), 4.f), -1.f, 1.f);
    HeroPose pose{.Scale = Stretch(0.025f * breath), .Head = {-5 + 2 * Wave(t, 3, 0.15f), 20 * glance, -4 * glance}};
    SpreadArms(pose, 10 + 5 * breath);
    pose.Scarf = {-32 + 7 * Wave(t, 4), -20 + 8 * Wave(t, 2), 0};
    pose.Tail.y = 28 * Wave(t, 3, 0.3f);
    pose.Wings = 0.3f + 0.3f * Wave(t, 6);
    return pose;
}

HeroPose Run(float t) {
    const float step = Wave(t, 1);
    // One swing of the step makes two hops, peaking at 0.25 and 0.75. The figure is squashed by
    // 0.05 on the ground and stretched by as much at the top.
    HeroPose pose{.Lift = 0.32f * std::abs(step),
                  .Tumble = {0, 0, 4 * step},
                  .Scale = Stretch(0.1f * std::abs(step) - 0.05f),
                  .Body = {0, -10 * step, 0},
                  .Head = {-9 + 3 * Wave(t, 2, 0.3f), 8 * step, 0}};
    Stride(pose, 70 * step);
    SpreadArms(pose, 22);
    Flutter(pose, t, 2, 18);
    return pose;
}

HeroPose Jump(float t) {
    const float out = Eased(Ease::OutCubic, t);
    HeroPose pose{.Tumble = {-10 * out, 0, 0}, .Head = {-8 * out, 0, 0}};
    Stride(pose, 55 * out);
    SpreadArms(pose, 22 + 50 * out);
    Flutter(pose, t, 2, -25);
    return pose;
}

HeroPose Somersault(float t) {
    // Half a swing: 0 at both ends and 1 in the middle, so the limbs are straight again when the
    // full turn ends.
    const float tuck = Wave(t, 0.5f);
    HeroPose pose{
        .Tumble = {360 * Eased(Ease::OutQuad, t), 0, 0}, .Scale = Stretch(-0.15f * tuck), .Head = {15 * tuck, 0, 0}};
    pose.LegL.x = pose.LegR.x = pose.ArmL.x = pose.ArmR.x = -80 * tuck;
    Flutter(pose, t, 2, 20);
    return pose;
}

HeroPose Fall(float t) {
    HeroPose pose{.Tumble = {-6, 0, 0}, .Head = {-6, 0, 0}};
    Stride(pose, 35 * Wave(t, 1));
    SpreadArms(pose, 75 + 15 * Wave(t, 2));
    Flutter(pose, t, 2, 50);
    return pose;
}

HeroPose Land(float t) {
    const float dip = 1 - t;
    HeroPose pose{.Tumble = {10 * dip, 0, 0}, .Scale = Stretch(-0.12f * dip), .Head = {-9 * t, 0, 0}};
    SpreadArms(pose, 22 + 35 * dip);
    Flutter(pose, t, 1, 0);
    return pose;
}

HeroPose Dead(float t) {
    HeroPose pose{.Tumble = {-25, 0, 360 * t}, .Head = {-15, 20 * Wave(t, 2), 0}};
    Stride(pose, 60 * Wave(t, 3));
    SpreadArms(pose, 80);
    pose.LegR.z = 30;
    pose.LegL.z = -30;
    Flutter(pose, t, 4, 30);
    return pose;
}

// Caught by surprise at the edge: pitched forward over the drop, arms flung up.
HeroPose Stumble(float t) {
    const float out = Eased(Ease::OutBack, t);
    HeroPose pose{.Lift = 0.2f * out, .Tumble = {35 * out, 0, 10 * Wave(t, 1.5f)}, .Head = {-25 * out, 0, 0}};
    pose.LegL.x = pose.LegR.x = -40 * out;
    pose.ArmL.x = pose.ArmR.x = -150 * out + 25 * Wave(t, 3);
    SpreadArms(pose, 30);
    Flutter(pose, t, 3, 60);
    return pose;
}

// Head over heels into the chasm, limbs flailing.
HeroPose Plunge(float t) {
    // Begins at the 35 degrees where Stumble ends and adds one full turn, so neither the join nor
    // the loop shows a jump in pitch.
    HeroPose pose{.Tumble = {360 * t + 35, 0, 18 * Wave(t, 1)}, .Head = {-20, 25 * Wave(t, 2), 0}};
    Stride(pose, 70 * Wave(t, 4));
    SpreadArms(pose, 95 + 25 * Wave(t, 4, 0.25f));
    Flutter(pose, t, 4, 60);
    return pose;
}

// Knocked on its back and rolled flat, face up.
HeroPose Squashed(float t) {
    const float flat = Eased(Ease::OutBack, t);
    // OutBack passes 1 before it settles. The clamp keeps that out of the lift and the thickness,
    // while width and height are free to bounce. The turn onto the back is complete at half time.
    HeroPose pose{.Lift = -1.1f * Clamp01(flat),
                  .Tumble = {-90 * Clamp01(2 * t), 0, 0},
                  .Scale = {1 + 0.3f * flat, 1 + 0.15f * flat, 1 - 0.88f * Clamp01(flat)}};
    SpreadArms(pose, 70);
    pose.LegR.z = 35;
    pose.LegL.z = -35;
    return pose;
}

HeroPose Respawn(float t) {
    HeroPose pose = Stand(0);
    pose.Scale = Vec3(Eased(Ease::OutBack, t));
    // Two whole turns, so the hero ends facing the way it does in Stand; scale and arms arrive
    // there as well.
    pose.Tumble.y = 720 * Eased(Ease::OutCubic, t);
    SpreadArms(pose, 60 * (1 - t));
    return pose;
}

HeroPose Cheer(float t) {
    const float hop = std::abs(Wave(t, 1));
    HeroPose pose{.Lift = 0.45f * hop,
                  .Tumble = {0, 10 * Wave(t, 1), 5 * Wave(t, 1)},
                  .Scale = Stretch(0.16f * hop - 0.09f),
                  .Head = {-8 * hop, 0, 4 * Wave(t, 1, 0.1f)}};
    Stride(pose, 25 * Wave(t, 1));
    SpreadArms(pose, 25 + 60 * hop);
    Flutter(pose, t, 2, -10);
    return pose;
}

HeroPose Photo(float /*t*/) {
    HeroPose pose = Jump(1);
    pose.Lift = 0.5f;
    pose.Tumble.z = 8;
    pose.Scarf = {20, -30, 0};
    return pose;
}

}  // namespace HeroPoses
