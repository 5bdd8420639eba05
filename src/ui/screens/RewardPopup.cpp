#include "ui/screens/RewardPopup.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "game/GameManager.h"
#include "game/GameViewScript.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "ui/screens/PimloSelectMenuController.h"
#include "ui/screens/Reward3DController.h"
#include "ui/screens/ScoreCardScript.h"
#include "ui/widgets/BitmapDigitDisplay.h"

void RewardPopup::Init(const std::string& titleKey, int amount, int /*stars*/, const std::string& doubleAdSpace,
                       bool /*askForNotifications*/) {
    _InGameView = GameViewController->Owner().IsActive();
    _InScoreCard = ScoreCardController->Owner().IsActive();
    _InSelector = PimloSelectorController->Owner().IsActive();
    // An order that is confirmed late rewards in the middle of a run, which must not go on unseen.
    if (_InGameView) GameViewController->HoldForRewardPopup();
    IsClosable = false;
    _amount = amount;
    _adSpace = doubleAdSpace;

    TitleText->Value = Localize(titleKey);
    DoubleButton->SetActive(!_adSpace.empty() && VelmoraPlatform::Instance().IsRewardedVideoAvailible(_adSpace));
    Owner().SetActive(true);
    Owner().Require<Animator>().Play("RewardPopup_appear");
    CountUp(0.5f);
}

void RewardPopup::CountUp(float seconds) {
    const auto start = [] { return 0.f; };
    const auto show = [this](float value) { NumberText->SetValue(static_cast<int64_t>(std::ceil(value))); };
    _countUp.Kill();
    _countUp = Tweens::To(*this, start, show, static_cast<float>(_amount), seconds).SetEase(Ease::InQuad);
}

void RewardPopup::OKButtonclicked() {
    IsClosable = false;
    Owner().Require<Animator>().SetTrigger("Close");
}

void RewardPopup::DoubleButtonclicked() {
    IsClosable = false;
    Owner().SetActive(false);
    VelmoraPlatform::Instance().DisplayRewardedVideo(_adSpace,
                                                     std::bind_front(&RewardPopup::OnRewardedVideoClosed, this));
}

void RewardPopup::OnRewardedVideoClosed(bool displayed, bool validated) {
    if (validated) {
        GameManager::Instance().GiveCoinReward(_amount, "reward_title_double", 0, "", false);
        AnalyticsManager::Instance().TrackResource(TransactionType::Credit, "coins", static_cast<float>(_amount),
                                                   "DoubleGift", "DoubleGift");
    } else if (displayed) {
        VelmoraCanvas::Instance().ShowMessagePopup("cancelcontinue_message",
                                                   std::bind_front(&RewardPopup::OnAlertPopupClosed, this));
    } else {
        Close();
    }
}

void RewardPopup::Close() {
    Owner().SetActive(true);
    OKButtonclicked();
    Stop3DRoot();
}

void RewardPopup::HideBGUI() {
    if (_InScoreCard) {
        ScoreCardController->HideScoreCard();
    } else if (_InGameView) {
        GameViewController->HideUIForRewardPopup();
    } else if (_InSelector) {
        PimloSelectorController->HideUIForRewardPopup();
    }
}

void RewardPopup::ShowBGUI() {
    if (_InScoreCard) {
        ScoreCardController->DisplayScoreCard();
    } else if (_InGameView) {
        GameViewController->ShowUIAfterRewardPopup();
    } else if (_InSelector) {
        PimloSelectorController->ShowUIAfterRewardPopup();
    }
}

void RewardPopup::Animate3DRoot() {
    if (Anim3DRoot->IsActiveSelf()) Anim3DController->Replay();
    Anim3DRoot->SetActive(true);
}

void RewardPopup::OnClosedFinished() {
    Owner().SetActive(false);
    IsClosable = false;
    if (ScoreCardController->Owner().IsActive()) ScoreCardController->IsClosable = true;
}
