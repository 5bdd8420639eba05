#pragma once

#include <optional>

#include "engine/input/InputEvent.h"

struct SDL_KeyboardEvent;

/// What a key of the desktop's keyboard means to the game. None for the keys that belong to the desktop: a
/// modifier on its own and any chord with Alt, Ctrl or the system key, but paste, so that Alt+Tab is never a tap.
std::optional<InputEvent> GameKeyEvent(const SDL_KeyboardEvent& key);
