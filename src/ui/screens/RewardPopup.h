/*
 * Declares the popup that counts up a coin reward and can double it for a rewarded video. Init()
 * notes which screen is behind, and animation events then hide that screen, run the coins and
 * bring it back.
 */
#pragma once

#include <any>
#include <string>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/PopupBase.h"

class BitmapDigitDisplay;
class GameViewScript;
class PimloSelectMenuController;
class Reward3DController;
class ScoreCardScript;
class Text;

/// Celebrates coins that have already been credited.
class RewardPopup final : public PopupBase {
public:
    Handle<GameViewScript> GameViewController;
    Handle<PimloSelectMenuController> PimloSelectorController;
    Handle<ScoreCardScript> ScoreCardController;
    Handle<Text> TitleText;
    Handle<BitmapDigitDisplay> NumberText;
    Handle<Node> Anim3DRoot;
    Handle<Reward3DController> Anim3DController;
    Handle<Node> DoubleButton;

    void Init(const std::string& titleKey, int amount, int stars, const std::string& doubleAdSpace,
              bool askForNotifications);
    void OKButtonclicked();
    void DoubleButtonclicked();
    // A validated video gives the amount again, one cut short shows a message first, and one that
    // was not displayed goes straight to Close().
    void OnRewardedVideoClosed(bool displayed, bool validated);
    // Reactivates the popup that DoubleButtonclicked() hid, so that its closing clip can play.
    void Close();
    void CheckForRequestNotifs() {}

    // Animation events.
    void OnPopupDisplayed() { IsClosable = true; }
    void HideBGUI();
    // Tests the screens in the same order as HideBGUI(), so both act on the same one.
    void ShowBGUI();
    void Animate3DRoot();
    void Stop3DRoot() { Anim3DRoot->SetActive(false); }
    void OnClosedFinished();

private:
    void OnDisable() override;
    void HandleAndroidBackButton() override { OKButtonclicked(); }
    void OnAlertPopupClosed(const std::any&) { Close(); }
    void CountUp(float seconds);

    int _amount = 0;
    // When empty, the double button stays hidden.
    std::string _adSpace;
    Tween _countUp;
    // Which screen is behind it.
    bool _InGameView = false;
    bool _InScoreCard = false;
    bool _InSelector = false;
    /// Hidden by this popup, and not yet shown again.
    bool _behindHidden = false;
};
