/*
 * Colours a text and, if asked, swaps it between that colour and a second one every 0.1 s or so.
 */
#include "ui/widgets/PoppingTextScript.h"

#include "engine/core/Time.h"
#include "framework/utils/VelmoraUtils.h"

namespace {

constexpr float kBlinkSeconds = 0.1f;

}  // namespace

void PoppingTextScript::SetColor(const Color& colour, bool blink) {
    textComponent = VelmoraUtils::FindComponent<Text>(&Owner(), "Text");
    _blink = blink;
    textComponent->Color = _color = colour;
}

void PoppingTextScript::OnUpdate() {
    // `_blink` is set only in `SetColor`, after the text was looked up, so the handle is filled by
    // then.
    if (!_blink) return;
    _lastBlink += Time::Delta();
    if (_lastBlink < kBlinkSeconds) return;
    // `_blinking` tells that the second colour is showing now.
    textComponent->Color = _blinking ? _color : _blinkColor;
    _lastBlink = 0;
    _blinking = !_blinking;
}
