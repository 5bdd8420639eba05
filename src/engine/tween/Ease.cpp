#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

float InBack(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

// A fall followed by three bounces, each half as long and a quarter as high as the one before.
float OutBounce(float t) {
    constexpr float kLength = 2.75f;  // in units of the fall's time
    float time = t * kLength;
    if (time < 1) return time * time;
    time -= 1;
    float half = 0.5f;
    for (; time > 2 * half && half > 0.125f; half /= 2) time -= 2 * half;
    return 1 - half * half + (time - half) * (time - half);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(rest);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::Step: return 0;
    }
    return t;
}
