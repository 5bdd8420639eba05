#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class CharacterScript;

/// One slot of the selector: a character's model, which is dark and wears a lock until it is owned.
class PimloShopElement final : public Component {
public:
    Handle<Node> CharacterRoot;
    /// Without one the slot is never locked.
    Handle<Node> Lock;
    /// Shows the player's selected character each time that it is shown.
    bool UpdateOnActivate = false;

    /// False when the id has no model.
    bool Init(const std::string& id, bool locked);
    void Clear();
    /// Slides the model out and the new one in.
    void SwapCat(const std::string& newId);
    /// To the player's selected character.
    void SwapCat();

    Node* Character() const { return _character; }
    ::CharacterScript* CharacterScript() const { return _characterScript; }
    bool Locked() const { return Lock && Lock->IsActiveSelf(); }
    void SetLocked(bool locked);
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);

    /// Only the selected, unlocked character leaves its standing pose.
    void UpdateAnim();

private:
    void OnEnable() override;

    Handle<Node> _character;
    bool _selected = false;
    Handle<::CharacterScript> _characterScript;
    std::string _selectedCharacter;
    Sequence _swapSequence;
};
