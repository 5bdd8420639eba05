#pragma once

#include <any>
#include <string>

#include "engine/scene/Node.h"

class Text;
class TextLocalizer;

/// The home screen: tap to play, a made-up subtitle, the suggestion to replay the tutorial, and the exit prompt.
class HomeMenuController final : public Component {
public:
    Handle<Node> TutoPopup;
    Handle<Text> FakeTitleText;
    Handle<TextLocalizer> TapToPlayText;
    Handle<Text> FakeTitleTextLoadingScreen;

    /// A phrase that continues the title, such as "and the Legend of the Haunted Sword". Always in English.
    static std::string GenerateSubTitle();
    /// Shows `defaultText`, or a new subtitle, in one line or in two balanced ones.
    static void SetFakeTitle(Text& text, const std::string& defaultText = "");

    void StartNewGame();
    void UpdateDisplay();

    void SetTutorialModeAndPlay(bool autoOpen);
    void ReplayTutorial();
    void CancelReplayTotorial();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { _canCloseGame = false; }
    void OnUpdate() override;

    void ReEnableClose(const std::any&) { _canCloseGame = true; }
    void OnExitGamePopupClosed(const std::any&) { _canCloseGame = true; }

    bool _canCloseGame = false;
    bool _firstTime = true;
};
