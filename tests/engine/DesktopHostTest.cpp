/*
 * Exercises the desktop host's preferences, data folder and link opening, and the translation of
 * SDL key events into game input. The preference tests build a new host on the same folder to
 * stand for a restart, so what they read back has to come from disk. The key test needs no host:
 * it feeds hand-made SDL events to a free function and compares the results with a table.
 */
#include <cstdlib>

#include <SDL.h>

#include "engine/core/Bytes.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/DesktopKeys.h"
#include "support/EngineTest.h"

namespace {

// Stands in for the step that passes an address to the desktop, so a test sees which ones got
// through OpenUrl and nothing is really opened.
struct RecordingHost final : DesktopHost {
    explicit RecordingHost(const std::string& folder) : DesktopHost(folder, {}) {}
    void HandOver(const std::string& url) override { Opened.push_back(url); }

    std::vector<std::string> Opened;
};

using DesktopHostTest = EngineTest;

TEST_F(DesktopHostTest, PreferencesSurviveARestartAndAFailedWrite) {
    RecordingHost(Data.Path()).SetPreference("id", "1");
    // A file inside a folder named like the temporary file keeps that name from being written as a
    // file. The second save then fails before it can touch the good preferences, and "1" is still
    // there afterwards.
    Data.Write("preferences.json.tmp/in the way", "");
    RecordingHost(Data.Path()).SetPreference("id", "2");
    EXPECT_EQ(TakeLogged("Cannot write"), 1);
    EXPECT_EQ(RecordingHost(Data.Path()).Preference("id"), "1");
}

TEST_F(DesktopHostTest, UnreadablePreferencesAreMovedAsideAndNeverWrittenOver) {
    // JSON that breaks off after the key, so it cannot be parsed.
    const std::string damaged = R"({"id":)";
    Data.Write("preferences.json", damaged);
    {
        RecordingHost host(Data.Path());
        EXPECT_EQ(TakeLogged("Cannot read"), 1);
        EXPECT_EQ(host.UnreadablePreferences(), Data / "preferences.unreadable1.json");
        host.SetPreference("id", "2");
    }
    EXPECT_EQ(ReadFile(Data / "preferences.unreadable1.json"), damaged);
    // The new file is readable, so this launch has nothing to move aside and reports none.
    const RecordingHost relaunched(Data.Path());
    EXPECT_EQ(relaunched.Preference("id"), "2");
    EXPECT_EQ(relaunched.UnreadablePreferences(), std::nullopt);
}

TEST_F(DesktopHostTest, ARelativeXdgDataHomeIsIgnored) {
    const auto read = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    // An unset variable is unset again rather than set to an empty text, because the two are
    // different states for whatever reads the environment later in this process.
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    };
    const std::optional<std::string> home = read("HOME"), base = read("XDG_DATA_HOME");
    setenv("HOME", Data.Path().c_str(), 1);
    setenv("XDG_DATA_HOME", "relative", 1);
    const std::string folder = DesktopHost::DefaultDataFolder();
    restore("HOME", home);
    restore("XDG_DATA_HOME", base);
    EXPECT_EQ(folder, Data / ".local/share/pimlo");
}

TEST_F(DesktopHostTest, OpensOnlyWebAndMailAddresses) {
    // The scheme counts in either case, while a leading space or a missing colon is enough for
    // refusal in the list below.
    const std::vector<std::string> allowed{"http://a.invalid", "HTTPS://a.invalid", "mailto:a@b.invalid"};
    RecordingHost host(Data.Path());
    for (const std::string& url : allowed) host.OpenUrl(url);
    for (const char* url : {"", "http", "file:///etc/passwd", "--help", " https://a.invalid"}) host.OpenUrl(url);
    EXPECT_EQ(host.Opened, allowed);
}

TEST(DesktopKeysTest, OnlyTheGamesOwnKeysReachIt) {
    using Type = InputEvent::Type;
    // The event starts zeroed, so only the fields set here can influence the result.
    const auto press = [](SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint32 type = SDL_KEYDOWN, Uint8 repeat = 0) {
        SDL_KeyboardEvent event{};
        event.type = type;
        event.repeat = repeat;
        event.keysym.sym = sym;
        event.keysym.mod = mod;
        return GameKeyEvent(event);
    };
    // An empty Meaning says that the key must not reach the game at all. The bool is the Shift
    // state, which is reported beside the key: Shift+Insert is Paste with Shift still true.
    const struct {
        std::optional<InputEvent> Event;
        std::optional<std::tuple<Type, Key, bool>> Meaning;
    } cases[] = {
        {press(SDLK_SPACE), {{Type::KeyDown, Key::Other, false}}},
        {press(SDLK_SPACE, KMOD_LSHIFT), {{Type::KeyDown, Key::Other, true}}},
        {press(SDLK_ESCAPE, KMOD_NONE, SDL_KEYUP), {{Type::KeyUp, Key::Escape, false}}},
        {press(SDLK_BACKSPACE, KMOD_NONE, SDL_KEYDOWN, 1), {{Type::KeyRepeat, Key::Backspace, false}}},
        {press(SDLK_v, KMOD_LCTRL), {{Type::KeyDown, Key::Paste, false}}},
        {press(SDLK_INSERT, KMOD_RSHIFT), {{Type::KeyDown, Key::Paste, true}}},
        // The desktop's: Alt+Tab begins with Alt alone, and its Tab must not be a tap either.
        {press(SDLK_LALT), std::nullopt},
        {press(SDLK_TAB, KMOD_LALT), std::nullopt},
        {press(SDLK_LSHIFT, KMOD_LSHIFT), std::nullopt},
        {press(SDLK_CAPSLOCK), std::nullopt},
        {press(SDLK_c, KMOD_RCTRL), std::nullopt},
        {press(SDLK_d, KMOD_LGUI), std::nullopt},
    };
    for (const auto& [event, meaning] : cases) {
        // Has to be an ASSERT, since the line below dereferences the meaning on the strength of
        // the event alone.
        ASSERT_EQ(event.has_value(), meaning.has_value());
        if (event) {
            EXPECT_EQ(std::tuple(event->Kind, event->Key, event->Shift), *meaning);
        }
    }
}

}  // namespace
