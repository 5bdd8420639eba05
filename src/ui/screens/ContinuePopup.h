#pragma once

#include <any>

#include "engine/ui/Sprite.h"
#include "ui/widgets/PopupBase.h"

class BitmapDigitDisplay;
class Button;

/// Offers to go on after a death: for coins, and for a video or for free.
class ContinuePopup final : public PopupBase {
public:
    Handle<Button> ContinueWCoins, ContinueWAd;
    Handle<BitmapDigitDisplay> coinsCost;
    SpritePtr FreeSprt, FreeSprtPressed, VideoSprt, VideoSprtPressed;

    /// With nothing to offer it ends the run at once, and returns false.
    bool Init(bool coinButton, bool videoButton);

    void ContinueWithCoins();
    void ContinueWithAd();
    void CancelContinue();
    void AdFinishedCallback(bool displayed, bool validated);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleAndroidBackButton() override { CancelContinue(); }

    void ContinueWithoutCoins(const char* button);
    void Continue();
    void OnCoinShopOpened() { IsClosable = false; }
    void OnCoinShopClosed() { IsClosable = true; }
    void OnMessageClosed(const std::any&) { CancelContinue(); }
};
