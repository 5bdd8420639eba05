/*
 * Sets the icon left of a text, and again when the words change.
 */
#include "ui/widgets/LeadingIcon.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

void LeadingIcon::OnEnable() {
    _placedFor = Words->Value;
    const Vec3 words = Words->Owner().LocalPosition();
    // Words 100 wide with a `Lead` of 20 put it 70 from their centre.
    Owner().SetLocalPosition(words - kAxisX * (Words->Bounds().Size().x / 2 + Lead));
}

void LeadingIcon::OnUpdate() {
    if (Words->Value != _placedFor) OnEnable();
}
