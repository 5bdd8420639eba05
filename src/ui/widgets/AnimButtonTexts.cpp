/*
 * Moves a label between its resting and its pressed position as the finger goes down, slides off,
 * comes back and lifts.
 */
#include "ui/widgets/AnimButtonTexts.h"

void AnimButtonTexts::OnPointerEnter(Vec2 /*position*/) {
    // Sliding off leaves `isHolding` set, so coming back lowers the label again without a new
    // press.
    if (isHolding) MoveLabel(AnimPoz);
}

void AnimButtonTexts::Hold(bool holding) {
    isHolding = holding;
    MoveLabel(holding ? AnimPoz : OriginPoz);
}

void AnimButtonTexts::MoveLabel(Vec2 position) {
    if (!TargetButton) TargetButton = Owner().Get<Button>();
    if (TextToAnimate && TargetButton && TargetButton->Interactable) TextToAnimate->SetAnchoredPosition(position);
}
