/*
 * Turns an SDL key event into the game's own, or into nothing when the key belongs to the desktop.
 * `KeyOf` gives the key its meaning, then chords and lone modifiers are dropped, and what is left
 * becomes a press, a repeat or a release.
 */
#include "engine/host/DesktopKeys.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

namespace {

using Type = InputEvent::Type;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

constexpr SDL_Keycode kModifiers[] = {
    SDLK_LSHIFT, SDLK_RSHIFT, SDLK_LCTRL, SDLK_RCTRL,    SDLK_LALT,         SDLK_RALT,
    SDLK_LGUI,   SDLK_RGUI,   SDLK_MODE,  SDLK_CAPSLOCK, SDLK_NUMLOCKCLEAR, SDLK_SCROLLLOCK,
};

Key KeyOf(const SDL_Keysym& key) {
    // Paste is tested first because V and Insert are not in the table and would come out as
    // `Other`.
    if ((key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT))
        return Key::Paste;
    const auto* known = std::ranges::find(kKeys, key.sym, &std::pair<SDL_Keycode, Key>::first);
    return known == std::end(kKeys) ? Key::Other : known->second;
}

}  // namespace

std::optional<InputEvent> GameKeyEvent(const SDL_KeyboardEvent& key) {
    const Key meaning = KeyOf(key.keysym);
    // Shift is not in the mask, so Shift+Tab gets through as Tab with `Shift` set.
    const bool chord = (key.keysym.mod & (KMOD_ALT | KMOD_CTRL | KMOD_GUI)) != 0 && meaning != Key::Paste;
    if (chord || std::ranges::find(kModifiers, key.keysym.sym) != std::end(kModifiers)) return std::nullopt;

    const Type down = key.repeat ? Type::KeyRepeat : Type::KeyDown;
    return InputEvent{.Kind = key.type == SDL_KEYUP ? Type::KeyUp : down,
                      .Key = meaning,
                      .Shift = (key.keysym.mod & KMOD_SHIFT) != 0};
}
