#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

class Animator;
class Image;
class SharePhotoScript;
class Text;

/// The gacha screen, whose price has been paid: it gives a random character, and allows one re-roll.
class PimloGacha final : public Component {
public:
    Handle<Node> Blocker;
    /// The re-roll for a video, while there are ads, and the free one.
    Handle<Node> ReRollOnBTN_wad, ReRollOnBTN_free;
    Handle<Node> GameSceneRoot;
    Handle<Node> GachaSceneRoot;
    Handle<Animator> GachaAnimatior;
    Handle<Node> CharacterRoot;
    Handle<::SharePhotoScript> SharePhotoScript;
    Handle<Text> CatName, CatOwned;
    Handle<Text> RerollTextWAD, RerollTextFree;
    Handle<Image> OKButtonImage, ReRollOnBTN_wadImage, ReRollOnBTN_freeImage;

    void InitGacha(bool reRoll);
    void OnGachaDisplayed() { _isClosable = true; }
    void OnOKClicked();
    void OnChangeClicked();
    void Reroll();
    void AdFinishedCallback(bool displayed, bool rewardValidated);
    void OnShareClicked() {}
    void HideUI(bool hide);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    std::optional<std::string> DrawCharacter(bool reRoll) const;
    void Give(const std::string& id, bool wasOwned);
    void ShowModel(const std::string& id);
    void OfferReroll(bool isFirstDraw);
    void RefundAndLeave();
    Routine RestartDoor();

    std::string _charcaterGiven;
    bool _isClosable = false;
    bool _givenCharIsOwned = false;
    /// Survives between visits.
    std::string lastCharGiven;
    /// From a re-roll until its draw the player has no character, so nothing may be accepted.
    bool _awaitingDraw = false;
};
