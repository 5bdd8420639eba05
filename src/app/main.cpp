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

}  // namespace

int main(int argc, char** argv) try {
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
        return options.exit(helpOrVersion);
    }
    Play(dataFolder, settingsFile);
    return EXIT_SUCCESS;
} catch (const CLI::ParseError& error) {
    fmt::print(stderr, "pimlo: {}. Try --help.\n", error.what());
    return kUsageError;
} catch (const std::exception& error) {
    fmt::print(stderr, "pimlo: {}\n", error.what());
    return EXIT_FAILURE;
}
