#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Image.h"

/// Raises `OnClick` when it is tapped, and shows another sprite while it is held down.
class Button final : public Component, public PointerHandler {
public:
    bool Interactable = true;
    /// The image on its own node when left unset.
    Handle<Image> TargetGraphic;
    SpritePtr PressedSprite;
    Event<> OnClick;

    /// Sets the sprites of both states.
    void SetSprites(SpritePtr up, SpritePtr pressed);

private:
    void OnCreate() override { Target(); }
    void OnDisable() override;

    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    void OnPointerClick(Vec2 position) override;
    void OnPointerEnter(Vec2 /*position*/) override { ShowPressed(_held); }
    void OnPointerExit(Vec2 /*position*/) override { ShowPressed(false); }

    Image* Target();
    void ShowPressed(bool pressed);

    bool _held = false;
};
