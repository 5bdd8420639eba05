/*
 * Turns a command line into one run of the game and an exit status. Play constructs the
 * application on a desktop host and the system clock, then hands it to the window, which runs it.
 * A standard exception from parsing, construction or play ends in Stop, which tells both the
 * terminal and the player.
 */
#include "app/Program.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Version.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/DesktopWindow.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kUsageError = 2;
constexpr const char* kStopped = "Pimlo could not start";

// Passed as Prepare, so it runs while the application is being constructed; Play then fetches the
// window installed here. A missing icon is no error.
void OpenWindowAndSpeakers() {
    auto& window = Services::Install(std::make_unique<DesktopWindow>("Pimlo"));
    if (const TexturePtr icon = Texture::Load("Textures/icon")) window.SetIcon(icon->Pixels());
    AudioSystem::Instance().OpenSpeakers();
}

void Play(const std::string& dataFolder, const std::string& settingsFile) {
    Application game(
        {.Host = std::make_unique<DesktopHost>(dataFolder.empty() ? DesktopHost::DefaultDataFolder() : dataFolder),
         .Clock = std::make_unique<SystemClock>(),
         .SettingsFile = settingsFile,
         .Prepare = OpenWindowAndSpeakers});
    Services::Get<DesktopWindow>().Run(game);
}

int Stop(int status, const std::string& why, const std::string& hint, const TellThePlayer& tell) {
    fmt::print(stderr, "pimlo: {}{}\n", why, hint);
    tell(kStopped, why);
    return status;
}

}  // namespace

int RunProgram(int argc, const char* const* argv, const TellThePlayer& tell) try {
    CLI::App options("Pimlo, a one-tap endless runner. Click or press a key to turn and jump; Escape goes back.",
                     "pimlo");
    std::string dataFolder, settingsFile;
    options.add_option("--data-dir", dataFolder, "Keep the saves here in place of ~/.local/share/pimlo")
        ->type_name("DIR");
    options.add_option("--settings", settingsFile, "Override addresses and keys from a flat JSON object")
        ->type_name("FILE");
    options.set_version_flag("--version", fmt::format("Pimlo {}", kAppVersion));
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version leave the parser as exceptions too. CLI::Success derives from
        // ParseError, so without this inner handler they would be reported as usage errors.
        return options.exit(helpOrVersion);
    }
    Play(dataFolder, settingsFile);
    return EXIT_SUCCESS;
} catch (const CLI::ParseError& error) {
    // ParseError is itself a standard exception, so its handler must stand before the general one.
    return Stop(kUsageError, fmt::format("{}.", error.what()), " Try --help.", tell);
} catch (const std::exception& error) {
    return Stop(EXIT_FAILURE, error.what(), "", tell);
}
