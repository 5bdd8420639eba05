/*
 * Sets the image to a faint yellow at once, then fades it to transparent white in 0.07 seconds.
 */
#include "ui/widgets/effects/Flash.h"

#include "engine/ui/UiTweens.h"

void Flash::FlashNow(const Object* /*sender*/, const std::any& /*eventData*/) {
    constexpr float kSeconds = 0.07f;
    _flashImage->Color = {1, 1, 0, 0.15f};
    Tweens::Kill(*_flashImage);
    Tweens::Tint(*_flashImage, {1, 1, 1, 0}, kSeconds);
}
