/*
 * Turns the player's choice after a death into one of two endings: Continue resumes the run,
 * CancelContinue ends it, and both hide the popup first. Init picks the buttons. The coin path
 * depends on the price being spent, and the ad path waits for AdFinishedCallback unless ads are
 * disabled, when continuing is free.
 */
#include "ui/screens/ContinuePopup.h"

#include "engine/ui/Button.h"
#include "framework/records/LocalRegistryManager.h"
#include "game/GameManager.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "ui/widgets/BitmapDigitDisplay.h"

bool ContinuePopup::Init(bool coinButton, bool videoButton) {
    const bool isFree = GameManager::AreAdsDisabled();
    ContinueWAd->SetSprites(isFree ? FreeSprt : VideoSprt, isFree ? FreeSprtPressed : VideoSprtPressed);
    // With ads disabled a free continue is still on offer, so Init(false, false) shows the popup;
    // with ads enabled the same call ends the run.
    if (!coinButton && !videoButton && !isFree) {
        CancelContinue();
        return false;
    }
    coinsCost->SetValue(LocalRegistryManager::Config().ContinueCost);
    ContinueWCoins->Owner().SetActive(coinButton);
    ContinueWAd->Owner().SetActive(videoButton || isFree);
    return true;
}

void ContinuePopup::OnEnable() {
    PopupBase::OnEnable();
    // The shop that a continue with too few coins opens is closed only after this popup has gone.
    IsClosable = true;
    GameManager& game = GameManager::Instance();
    game.OnCoinShopOpened.Subscribe(*this, [this] { OnCoinShopOpened(); });
    game.OnCoinShopClosed.Subscribe(*this, [this] { OnCoinShopClosed(); });
}

void ContinuePopup::OnDisable() {
    PopupBase::OnDisable();
    // OnEnable subscribes again at each showing, so both subscriptions have to end here.
    GameManager::Instance().OnCoinShopOpened.Unsubscribe(*this);
    GameManager::Instance().OnCoinShopClosed.Unsubscribe(*this);
}

void ContinuePopup::ContinueWithCoins() {
    if (GameManager::Instance().SpendCurrency(LocalRegistryManager::Config().ContinueCost, "Continue", "Continue")) {
        Continue();
    } else {
        CancelContinue();
    }
}

void ContinuePopup::ContinueWithAd() {
    if (GameManager::AreAdsDisabled()) return ContinueWithoutCoins("free");
    VelmoraPlatform::Instance().DisplayRewardedVideo("ContinueReward",
                                                     std::bind_front(&ContinuePopup::AdFinishedCallback, this));
}

// A validated video continues the run whatever `displayed` says. (false, false) ends the run at
// once, while (true, false) is a video left early: a message explains it, and the run ends when
// that message closes.
void ContinuePopup::AdFinishedCallback(bool displayed, bool validated) {
    if (validated) return ContinueWithoutCoins("video");
    if (!displayed) return CancelContinue();
    // First, because hiding any popup clears the flag that the message is about to set.
    Owner().SetActive(false);
    VelmoraCanvas::Instance().ShowMessagePopup("cancelcontinue_message",
                                               std::bind_front(&ContinuePopup::OnMessageClosed, this));
}

void ContinuePopup::ContinueWithoutCoins(const char* button) {
    AnalyticsManager::Instance().TrackEvent("Continue", {{"button", button}});
    Continue();
}

void ContinuePopup::Continue() {
    Owner().SetActive(false);
    GameManager::Instance().HandleContinueGame();
}

void ContinuePopup::CancelContinue() {
    Owner().SetActive(false);
    GameManager::Instance().InitiateGameEnd();
}
