#pragma once

#include <gmock/gmock.h>

#include "game/GameManager.h"
#include "journeys/Journey.h"
#include "sdk/save/VelmoraSaveManager.h"

class PimloSelector;

/// What the journeys through the selector and the gacha share.
class CharacterJourney : public Journey {
protected:
    /// Leaves these in the configuration of the running game; an id that it did not have is one without a model.
    static void OfferOnly(const std::vector<std::string>& characters);
    static const std::set<std::string>& Owned() { return GameManager::Progress().OwnedCharacters; }
    static PimloSelector& Selector();

    /// From home, until the carousel is at rest.
    void OpenSelector();
    void AwaitCarousel();
    /// Drags by a share of the screen's width across some frames, and holds on.
    void Drag(float by, int frames);
    /// Pulls the carousel on by a slot, and lets go gently.
    void StepRight();
    std::string ShownName();
    /// From home to the score card of a run without a tap.
    void LoseARun();
};
