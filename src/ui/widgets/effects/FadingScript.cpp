/*
 * Each fade or flash runs through the same three steps: Begin wakes the node, stops earlier tweens
 * and picks the graphic; TweenColor moves the colour; EndWith fixes the final state and calls
 * back. When Begin finds no graphic, the request ends there and its callback is not called.
 */
#include "ui/widgets/effects/FadingScript.h"

#include "engine/tween/Tweens.h"
#include "framework/Debug.h"
#include "framework/utils/VelmoraUtils.h"

void FadingScript::OnStart() {
    if (!LaunchFadeInOnStart) return;
    // Goes from transparent to opaque white, so a tint set on the graphic beforehand is not kept.
    const auto fadeIn = [this] { FadeFromTo({1, 1, 1, 0}, kWhite, FadeInAtStartDuration, nullptr, false); };
    Tweens::DelayedCall(*this, DelayOfFadeInAtStart, fadeIn, TimeBase::Unscaled);
}

void FadingScript::FadeTo(const Color& colour, float duration, bool fadeOut, FadingEndCallback callback) {
    if (Graphic* graphic = Begin(fadeOut))
        EndWith(TweenColor(*graphic, colour, duration), *graphic, colour, std::move(callback));
}

void FadingScript::FadeFromTo(const Color& start, const Color& end, float duration, FadingEndCallback callback,
                              bool fadeOut) {
    Graphic* graphic = Begin(fadeOut);
    if (!graphic) return;
    graphic->Color = start;
    EndWith(TweenColor(*graphic, end, duration), *graphic, end, std::move(callback));
}

void FadingScript::Flash(const Color& start, const Color& end, float durationA, float durationB) {
    Graphic* graphic = Begin(true);
    if (!graphic) return;
    graphic->Color = start;
    TweenColor(*graphic, end, durationA);
    // The way back waits for the way there: with 0.1 and 0.3 seconds the flash ends after 0.4.
    EndWith(TweenColor(*graphic, start, durationB).SetDelay(durationA), *graphic, end, nullptr);
}

Graphic* FadingScript::Begin(bool fadeOut) {
    _fadingOut = fadeOut;
    Owner().SetActive(true);
    VelmoraUtils::KillAllTweens(&Owner(), false);
    if (!_image) _image = Owner().Get<Image>();
    if (!_text) _text = Owner().Get<Text>();
    if (_image) return _image;
    if (!_text) Debug::LogWarning("No component found to fade or flash");
    return _text;
}

Tween FadingScript::TweenColor(Graphic& graphic, const Color& to, float duration) {
    const Handle<Graphic> target = graphic;
    return Tweens::To(
               Owner(), [target] { return target->Color; }, [target](const Color& colour) { target->Color = colour; },
               to, duration)
        .SetEase(Ease::Linear);
}

void FadingScript::EndWith(const Tween& tween, Graphic& graphic, const Color& colour, FadingEndCallback callback) {
    tween.OnComplete(
        [node = &Owner(), target = Handle(graphic), colour, hide = _fadingOut, callback = std::move(callback)] {
            target->Color = colour;
            if (hide) node->SetActive(false);
            // Comes last so that a callback may start a new fade; hiding the node after it would
            // undo that fade's activation.
            if (callback) callback();
        });
}
