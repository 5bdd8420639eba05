#pragma once

#include "engine/ui/Image.h"

/// Gives an image one of two sprites.
class OnOffSpriteSwitch final : public Component {
public:
    SpritePtr OnSprite;
    SpritePtr OffSprite;
    Handle<Image> Target;

    void SetOnSprite() { Target->Sprite = OnSprite; }
    void SetOffSprite() { Target->Sprite = OffSprite; }
};
