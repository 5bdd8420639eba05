/*
 * Fills a slot with a copy of a character's template and keeps its tint, lock and pose in step.
 * Init() replaces the model, while SetLocked() and SetSelected() both end in UpdateAnim(), which
 * derives the pose from the two states. A swap runs Init() between two slides.
 */
#include "ui/screens/PimloShopElement.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/GameManager.h"
#include "game/look/CharacterScript.h"

namespace {

constexpr Color kLockedTint{0.2f, 0.2f, 0.2f, 1};
constexpr float kSwapX = -600;
constexpr float kSwapSeconds = 0.3f;

}  // namespace

bool PimloShopElement::Init(const std::string& id, bool locked) {
    // The same id keeps its model and its lock state; SetLocked() changes the lock alone.
    if (id == _selectedCharacter) return true;
    Clear();
    _selectedCharacter = id;
    const Node* model = ::CharacterScript::FindTemplate(id);
    if (!model) return false;

    _character = CharacterRoot->AddCopy(*model);
    _character->SetLocalPose(Vec3(0));
    _character->Require<Animator>().Play("Pimlo_Stand");
    _characterScript = _character->Require<::CharacterScript>();
    SetLocked(locked);
    // Runs after the copy is attached, so that images inside the new model are covered too.
    for (Image* image : Owner().GetAllInChildren<Image>()) image->AcceptsHits = false;
    _characterScript->SetBoost(1);
    return true;
}

void PimloShopElement::Clear() {
    _selectedCharacter.clear();
    if (_character) _character->Destroy();
    _character = nullptr;
    _characterScript = nullptr;
}

void PimloShopElement::OnEnable() {
    if (UpdateOnActivate) Init(GameManager::Progress().SelectedCharacter, false);
}

void PimloShopElement::SetLocked(bool locked) {
    if (!Lock) return;
    if (_characterScript) _characterScript->SetColor(locked ? kLockedTint : kWhite);
    // Must come before UpdateAnim(), which reads the lock's active state through Locked().
    Lock->SetActive(locked);
    UpdateAnim();
}

void PimloShopElement::SetSelected(bool selected) {
    if (selected == _selected) return;
    _selected = selected;
    UpdateAnim();
}

void PimloShopElement::UpdateAnim() {
    if (_character) _character->Require<Animator>().SetBool("Stand", Locked() || !_selected);
}

void PimloShopElement::SwapCat() {
    const std::string& selected = GameManager::Progress().SelectedCharacter;
    if (_character) {
        SwapCat(selected);
    } else {
        Init(selected, false);
    }
}

void PimloShopElement::SwapCat(const std::string& newId) {
    if (newId == _selectedCharacter) return;
    // Stops an unfinished swap, whose callback would otherwise still load the older id.
    _swapSequence.Kill();
    _swapSequence = Tweens::NewSequence(*this);
    // The model changes at x = -600, halfway through the 0.6 seconds, and _selectedCharacter
    // changes only then.
    _swapSequence.Append(
        Tweens::MoveX(*CharacterRoot, kSwapX, kSwapSeconds).OnComplete([this, newId] { Init(newId, false); }));
    _swapSequence.Append(Tweens::MoveX(*CharacterRoot, 0, kSwapSeconds));
}
