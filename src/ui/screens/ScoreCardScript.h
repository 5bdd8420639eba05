#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "framework/SecureValue.h"
#include "framework/records/SpotOfferTypes.h"

class AudioSource;
class BitmapDigitDisplay;
class CharacterUIDisplayer;
class SpotOfferBar;
class Text;

/// The screen after a run: its score, the best score, and up to three spot offers.
class ScoreCardScript final : public Component {
public:
    /// Hidden while the reward popup shows.
    Handle<Node> Background, TopPanel, ButtomPanel;
    Handle<Node> ButtomButtonsHolder;
    Handle<BitmapDigitDisplay> ScoreDisplay;
    Handle<Text> ScoreSubText;
    /// Shown for a new best score.
    Handle<Node> Celebration;
    std::array<Handle<SpotOfferBar>, 3> SpotOfferBars;
    Handle<CharacterUIDisplayer> CharacterDisplayer;
    Handle<AudioSource> CaptureScreenSrc;
    /// The back key may leave it.
    bool IsClosable = false;

    void Init(int score, bool newHighScore, int highScore);
    void InitSpotOffer(int index, bool firstInit);
    void SetupDisplayCharacter();

    // Animation events.
    void AnimateSpotOffer(int index);
    void CheckAutoOpenSpotOffer();

    // Buttons.
    void BackToHome();
    void BackToGame() { BackToHome(); }
    void ShareScoreCard(bool fromScoreCardButton);
    void OpenPlatformAchievements();

    void HideScoreCard() { SetPanelsShown(false); }
    void DisplayScoreCard() { SetPanelsShown(true); }
    void ShowButtomButtons() { ButtomButtonsHolder->SetActive(true); }
    void HideButtomButtons() { ButtomButtonsHolder->SetActive(false); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnOfferClicked(const SpotOfferBar& sender);
    void SetPanelsShown(bool shown);
    /// Null when that offer is not on the card.
    SpotOfferBar* BarOf(SpotOfferTypes type) const;

    SecureValue<int> _lastScore;
};
