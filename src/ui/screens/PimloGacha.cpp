/*
 * Runs a visit to the gacha: enabling it draws a character, gives and saves it at once, shows its
 * model and offers a re-roll. Reroll takes back a character that was new and hands over to the
 * menu; the next draw comes with InitGacha(true), which clears _awaitingDraw. Until then, clicks
 * on OK and on the re-roll are ignored. OnGachaDisplayed sets _isClosable, which lets the back key
 * act as OK.
 */
#include "ui/screens/PimloGacha.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Stage.h"
#include "engine/text/Unicode.h"
#include "framework/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/LocalRegistryManager.h"
#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "game/look/CharacterScript.h"
#include "game/run/GamePlayScript.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "ui/screens/CharacterUnlocks.h"
#include "ui/widgets/ButtonBehaviour.h"
#include "ui/widgets/PopupBase.h"

namespace {

constexpr const char* kRerollAdSpace = "GachaReRollReward";
constexpr const char* kModelName = "Pimlo";
const Color kFog = Rgb(0x293A2E);
const Color kAmbientLight = Rgb(0x7166AA);

MenuTransitionsController& Menu() { return *GameManager::Instance().MenuController; }

/// Only those that have a model, so that every pick is a good one.
std::vector<std::string> Candidates() {
    std::vector<std::string> ids;
    for (const auto& offer : LocalRegistryManager::Config().Offers) {
        const std::string id = offer->Id.Value();
        // Owned characters stay in the list, so a draw can give one again.
        if (offer->Content == Offer::kCharacter && id != GameProgressData::kHeroId &&
            CharacterScript::FindTemplate(id)) {
            ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace

void PimloGacha::OnEnable() {
    Menu().Gameplay->FogMaterial->Color = kFog;
    Stage::Instance().AmbientLight = kAmbientLight;
    InitGacha(false);
}

void PimloGacha::OnDisable() {
    _isClosable = false;
    GachaSceneRoot->SetActive(false);
}

void PimloGacha::OnUpdate() {
    if (_isClosable && !PopupBase::APopIsDisplayed() && Input::Instance().BackReleased()) OnOKClicked();
}

void PimloGacha::InitGacha(bool reRoll) {
    _awaitingDraw = false;
    GameSceneRoot->SetActive(false);
    GachaSceneRoot->SetActive(true);

    if (const auto drawn = DrawCharacter(reRoll)) {
        // Ownership is read before Give adds the character, or every result would count as owned.
        Give(*drawn, GameManager::IsCharacterOwned(*drawn));
    } else if (reRoll && !lastCharGiven.empty()) {
        // A re-roll with nothing else to draw gives the last character back, since Reroll has
        // taken it away if it was new. The ownership noted at the earlier draw is reused, so a new
        // character is still announced as new.
        Give(lastCharGiven, _givenCharIsOwned);
    } else {
        return RefundAndLeave();
    }
    OfferReroll(!reRoll);
    Routines::Start(*this, RestartDoor());
}

// A re-roll never repeats the last result, and refuses an owned character once.
std::optional<std::string> PimloGacha::DrawCharacter(bool reRoll) const {
    std::vector<std::string> candidates = Candidates();
    if (candidates.empty()) return std::nullopt;
    const std::string first = Random::Gameplay().Pick(candidates);
    // Say A was given last, B is owned and the list is A, B, C. Picking C is accepted at once; A
    // or B leads to a second pick from B and C, so B can still come out. With A alone the list
    // ends up empty, and InitGacha gives A again.
    if (!reRoll || (first != lastCharGiven && !GameManager::IsCharacterOwned(first))) return first;

    std::erase(candidates, lastCharGiven);
    if (candidates.empty()) return std::nullopt;
    return Random::Gameplay().Pick(candidates);
}

void PimloGacha::Give(const std::string& id, bool wasOwned) {
    // The id may refer to lastCharGiven itself; the assignment runs from right to left and puts
    // the same text back, so id stays valid.
    lastCharGiven = _charcaterGiven = id;
    _givenCharIsOwned = wasOwned;
    CatName->Value = Unicode::ToUpper(Localize(id));
    CatOwned->Value = Localize(wasOwned ? "gacha_already_owned" : "gacha_new_character");

    GameProgressData& progress = GameManager::Progress();
    progress.OwnedCharacters.insert(id);
    progress.SelectedCharacter = id;
    progress.TutoGachaDisplayed = true;
    VelmoraPlatform::Instance().SaveGame(false);
    ShowModel(id);
}

void PimloGacha::ShowModel(const std::string& id) {
    if (Node* previous = CharacterRoot->FindChild(kModelName)) previous->Destroy();
    // Every id given came from Candidates, which checked that it has a template. The fixed name
    // lets the next call find this copy and remove it.
    Node& model = CharacterRoot->AddCopy(*CharacterScript::FindTemplate(id));
    model.Name = kModelName;
    model.SetLocalPose(Vec3(0));
    model.SetLocalScale(Vec3(1));
    model.Require<CharacterScript>().SetBoost(1);
    // The door's clip moves it instead.
    if (auto* animator = model.Get<Animator>()) animator->Destroy();
}

void PimloGacha::OfferReroll(bool isFirstDraw) {
    const bool isFree = GameManager::AreAdsDisabled();
    // A second draw gets no further re-roll, and without ads no video has to be available.
    const bool allowed =
        isFirstDraw && (isFree || VelmoraPlatform::Instance().IsRewardedVideoAvailible(kRerollAdSpace));
    ReRollOnBTN_wad->SetActive(!isFree);
    ReRollOnBTN_free->SetActive(isFree);
    ReRollOnBTN_wad->Require<ButtonBehaviour>().SetInteractable(allowed);
    ReRollOnBTN_free->Require<ButtonBehaviour>().SetInteractable(allowed);
}

void PimloGacha::RefundAndLeave() {
    _charcaterGiven.clear();
    GameManager::Progress().TutoGachaDisplayed = true;
    GameManager::Instance().AddCurrency(LocalRegistryManager::Config().GachaPrice, true);
    Menu().GoToSelectCat();
}

Routine PimloGacha::RestartDoor() {
    // Waits for the end of the frame, so that Rebind runs after the new model is in place.
    co_await Wait::EndOfFrame();
    GachaAnimatior->Rebind();
}

void PimloGacha::OnChangeClicked() {
    if (_awaitingDraw) return;
    _isClosable = false;
    if (GameManager::AreAdsDisabled()) return Reroll();
    VelmoraPlatform::Instance().DisplayRewardedVideo(
        kRerollAdSpace, [this](bool displayed, bool validated) { AdFinishedCallback(displayed, validated); });
}

void PimloGacha::AdFinishedCallback(bool displayed, bool rewardValidated) {
    Debug::Log("-- Gacha ReRoll -- Received ad CB");
    if (rewardValidated) {
        Reroll();
    } else if (displayed) {
        VelmoraCanvas::Instance().ShowMessagePopup("cancelcontinue_message");
    }
}

void PimloGacha::Reroll() {
    // Sets the flag and reads its old value in one step, so a second call before the draw does
    // nothing.
    if (std::exchange(_awaitingDraw, true)) return;
    AnalyticsManager::Instance().TrackDesign("Reroll");
    GachaAnimatior->SetTrigger("Rewind");
    // A character owned before this draw is kept; one that was new is given up.
    if (!_givenCharIsOwned) GameManager::Progress().OwnedCharacters.erase(_charcaterGiven);
    Menu().GachaReRoll();
}

void PimloGacha::OnOKClicked() {
    if (_awaitingDraw) return;
    _isClosable = false;
    TrackCharacterUnlocked();
    GameManager::ReportOwnedCharacters();
    Menu().GoToSelectCat();
}

void PimloGacha::HideUI(bool hide) {
    const float alpha = hide ? 0 : 1;
    for (Text* caption : {&*RerollTextWAD, &*RerollTextFree}) {
        const Node& node = caption->Owner();
        const Node* parent = node.Parent();
        // A ButtonBehaviour may sit on the caption's parent or on the caption itself, and either
        // may be missing.
        for (auto* behaviour : {parent ? parent->Get<ButtonBehaviour>() : nullptr, node.Get<ButtonBehaviour>()}) {
            if (behaviour) behaviour->AllowGreying = behaviour->AllowAlphaText = !hide;
        }
        caption->Color.a = alpha;
    }
    for (Image* image : {&*OKButtonImage, &*ReRollOnBTN_wadImage, &*ReRollOnBTN_freeImage}) image->Color.a = alpha;
}
