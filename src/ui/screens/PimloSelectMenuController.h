#pragma once

#include <any>

#include "engine/scene/Node.h"

class PimloSelector;

/// The buttons and the back key of the character selector.
class PimloSelectMenuController final : public Component {
public:
    /// These three make way for the reward popup.
    Handle<Node> Banner, ButtonsHolder, CharacterName;
    Handle<PimloSelector> CharactersManager;
    bool IsClosable = true;

    void PlayWithSelectedCharacter();
    void PurchaseSelectedCharacter();
    void OnPurchaseComplete(const std::any& /*context*/) { IsClosable = true; }
    void GotoGacha();
    void ShareCharacter();
    void GoToHomeMenu();

    void HideUIForRewardPopup() { ShowUI(false); }
    void ShowUIAfterRewardPopup() { ShowUI(true); }

private:
    void OnEnable() override { IsClosable = true; }
    void OnDisable() override { IsClosable = false; }
    void OnUpdate() override;

    void ShowUI(bool shown);
};
