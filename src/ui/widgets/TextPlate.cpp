/*
 * Fits the plate to its words on each update; an empty text gives it no size, not even the
 * padding.
 */
#include "ui/widgets/TextPlate.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void TextPlate::OnUpdate() {
    RectTransform::Of(Owner()).SetSize(Words->Value.empty() ? Vec2(0) : Words->Bounds().Size() + 2.f * Padding);
}
