/*
 * Fades in and lifts the glyphs of a digit display from left to right when its node is enabled.
 */
#include "ui/widgets/AnimateDigits.h"

#include "engine/ui/UiTweens.h"

namespace {

constexpr float kStartY = -50;
constexpr float kSecondsApart = 0.125f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kRiseSeconds = 0.3f;

}  // namespace

void AnimateDigits::OnEnable() {
    // Ends the run before, so that two sequences never move the same glyphs.
    _tweenSeq.Kill();
    _tweenSeq = Tweens::NewSequence(*this);
    const std::vector<Node*> glyphs = DigitDisplayer->GetDisplayedDigits();
    for (size_t k = 0; k < glyphs.size(); ++k) {
        // The display lists its glyphs from the right, so counting back from the end starts at the
        // leftmost.
        Node& glyph = *glyphs[glyphs.size() - 1 - k];
        auto& image = glyph.Require<Image>();
        image.Color = {1, 1, 1, 0};
        glyph.SetLocalPosition({glyph.LocalPosition().x, kStartY, 0});
        // Glyphs overlap: the second starts at 0.125 s and rises until 0.425 s, while the third
        // starts at 0.25 s.
        const float start = kSecondsApart * static_cast<float>(k);
        _tweenSeq.Insert(start, Tweens::Fade(image, 1, kFadeSeconds));
        _tweenSeq.Insert(start, Tweens::MoveY(glyph, 0, kRiseSeconds).SetEase(Ease::OutBack));
    }
}
