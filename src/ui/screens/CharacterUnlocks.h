#pragma once

#include "game/GameManager.h"
#include "sdk/AnalyticsManager.h"

/// Reports an unlock with the number of characters that are owned at this moment.
inline void TrackCharacterUnlocked() {
    const size_t owned = GameManager::Progress().OwnedCharacters.size();
    AnalyticsManager::Instance().TrackDesign("CharacterUnlocked", static_cast<float>(owned),
                                             {{"CountOfCharacters", std::to_string(owned)}});
}
