/*
 * Creates the scraps under the parent and gives the clip one driver for each, which works out
 * place, turn and size from the clip's time alone, so no state is kept between frames. The clip
 * needs its final, non-zero length beforehand, and must not play once the scraps' nodes are gone,
 * since the drivers refer to them.
 */
#include "scenes/screens/Confetti.h"

#include <cmath>

#include "engine/animation/Clip.h"
#include "scenes/kit/Kit.h"

namespace {

constexpr int kScraps = 48;
constexpr uint32_t kColours[] = {0xffcb2e, 0xff7a6b, 0x6df0d2, 0xffffff, 0xc38af5, 0x6fd04b};
/// Steps of this angle scatter any number of scraps evenly.
constexpr float kGoldenAngle = 2.39996f;
constexpr Vec2 kBurstReach{600, 420};
constexpr float kBurstSeconds = 0.6f;
constexpr float kFall = 900;

}  // namespace

void AddConfetti(Node& parent, Clip& clip) {
    const float seconds = clip.Length();
    for (int i = 0; i < kScraps; ++i) {
        Image& scrap = Kit::Picture(parent, "Scrap", "white", At::Centre(0, 0, 18, 30));
        scrap.Color = Rgb(kColours[i % std::size(kColours)]);

        const float angle = kGoldenAngle * static_cast<float>(i);
        // Runs from 0.5 for the first scrap to about 1.11 for the last, so none stays in the
        // middle: scrap 0 is thrown to (300, 0).
        const float reach = std::sqrt(static_cast<float>(i) / kScraps + 0.25f);
        const Vec2 thrown = Vec2(std::cos(angle), std::sin(angle)) * reach * kBurstReach;
        clip.Drive([&node = scrap.Owner(), angle, thrown, seconds](float time) {
            const float out = Eased(Ease::OutCubic, Clamp01(time / kBurstSeconds));
            const float age = time / seconds;
            const Vec2 sway(30 * std::sin(angle + 5 * time), -kFall * age * age);
            node.SetLocalPose(Vec3((thrown + sway) * out, 0), Euler({0, 0, glm::degrees(angle) + thrown.x * time}));
            // The burst grows a scrap from nothing; the second factor holds at 1 for three
            // quarters of the clip, then falls to 0 at its end.
            const float size = out * Clamp01(4 * (1 - age));
            node.SetLocalScale({size, size * std::abs(std::cos(angle + 7 * time)), 1});
        });
    }
}
