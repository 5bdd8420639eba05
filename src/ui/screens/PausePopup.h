#pragma once

#include "ui/widgets/PopupBase.h"

class Button;
class Text;

/// Offers to resume or to stop a paused run.
class PausePopup final : public PopupBase {
public:
    Handle<Text> Tile;
    Handle<Button> ResumeButton, StopButton;

    void ResumeGame();
    void StopGame();

private:
    void OnEnable() override;
    void HandleAndroidBackButton() override { ResumeGame(); }
};
