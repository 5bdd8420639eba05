#include "ui/screens/RewardPopup.h"

#include <cmath>
#include <tuple>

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
    const bool inGameView = GameViewController->Owner().IsActive();
    const bool inScoreCard = ScoreCardController->Owner().IsActive();
    const bool inSelector = PimloSelectorController->Owner().IsActive();
    // A reward over a reward: what the first hid must come back before the flags forget it, or the screen that it hid
    // would show without its panels, and with no way out, the next time it opens.
    if (_behindHidden &&
        std::tie(_InGameView, _InScoreCard, _InSelector) != std::tie(inGameView, inScoreCard, inSelector))
        ShowBGUI();
    _InGameView = inGameView;
    _InScoreCard = inScoreCard;
    _InSelector = inSelector;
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
    _behindHidden = true;
    if (_InScoreCard) {
        ScoreCardController->HideScoreCard();
    } else if (_InGameView) {
        GameViewController->HideUIForRewardPopup();
    } else if (_InSelector) {
        PimloSelectorController->HideUIForRewardPopup();
    }
}

void RewardPopup::ShowBGUI() {
    _behindHidden = false;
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

// Gone without its closing clip, as when the message after a cut video was replaced by another and its callback with
// it: the screen behind still comes back.
void RewardPopup::OnDisable() {
    PopupBase::OnDisable();
    if (_behindHidden && GameViewController && ScoreCardController && PimloSelectorController) ShowBGUI();
}

void RewardPopup::OnClosedFinished() {
    Owner().SetActive(false);
    IsClosable = false;
    if (ScoreCardController->Owner().IsActive()) ScoreCardController->IsClosable = true;
}
