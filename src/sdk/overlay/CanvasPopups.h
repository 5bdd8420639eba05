/*
 * Forwards the back key of each popup to the canvas method that closes it, so that callbacks and
 * closing stay in VelmoraCanvas.
 */
#pragma once

#include "sdk/overlay/VelmoraCanvas.h"
#include "ui/widgets/PopupBase.h"

// The popups that the canvas runs for itself. Each only knows what its back key does.

class ExitgamePopup final : public PopupBase {
public:
    // Counts as choosing to stay.
    void HandleAndroidBackButton() override { VelmoraCanvas::Instance().OnExitgamePopUpClosed(); }
};

class FeedbackPopup final : public PopupBase {
public:
    void HandleAndroidBackButton() override { VelmoraCanvas::Instance().OnFeedbackPopUpClosed(); }
};

class RatingPopup final : public PopupBase {
public:
    // Closes without a reward, as giveReward is false on this path.
    void HandleAndroidBackButton() override { VelmoraCanvas::Instance().OnRatingPopupCloseClicked(); }
};

class RequestNotifsPopup final : public PopupBase {
public:
    // Counts as a refusal: the waiting callback gets false.
    void HandleAndroidBackButton() override { VelmoraCanvas::Instance().CloseRequestNotifications(); }
};

class CrossPromoPopup final : public PopupBase {
public:
    void HandleAndroidBackButton() override { VelmoraCanvas::Instance().OnCrossPromoClosedClicked(); }
};
