/*
 * Brings the game up in a fixed order. The base runtime first takes over the host, clock and log;
 * then the essential files are checked, the settings overridden and the launch's own preparation
 * run, and the framework and SDK are installed before the scene is built. Two hooks are plugged in
 * on the way, so that widgets and the payment layer can reach the game and the SDK through a plain
 * function.
 */
#include "app/Application.h"

#include <stdexcept>

#include <fmt/core.h>

#include "cash/CashHooks.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "framework/Framework.h"
#include "game/GameManager.h"
#include "scenes/GameScene.h"
#include "sdk/Sdk.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "ui/widgets/WidgetHooks.h"

namespace {

/// Without these the game could not even show a message.
constexpr std::string_view kEssentialFiles[] = {"Settings.json", "Fonts/Pixel.bdf", "Sprites/ui.png",
                                                "Sprites/ui.json"};

void RequireResources() {
    constexpr std::string_view kAsNamed[] = {""};
    for (const std::string_view file : kEssentialFiles) {
        if (Resources::Locate(file, kAsNamed)) continue;
        throw std::runtime_error(
            fmt::format("{} is missing from {}. Build or install the game again.", file, Resources::Folder()));
    }
}

}  // namespace

Application::Application(Launch launch)
    : Runtime(std::move(launch.Host), std::move(launch.Clock), std::move(launch.Log)) {
    // Comes first so that an incomplete installation ends in an exception naming the file and the
    // folder.
    RequireResources();
    if (!launch.SettingsFile.empty()) Settings::OverrideFromFile(launch.SettingsFile);
    if (launch.Prepare) launch.Prepare();
    InstallFramework();
    InstallSdk();
    WidgetHooks::Instance().OpenCoinShop = [] { GameManager::Instance().OpenCoinShop(); };
    CashHooks::Instance().TellOutOfSpace = [] {
        VelmoraCanvas::Instance().ShowMessagePopup("inapp_errormessage_nospace");
    };
    BuildGameScene();
}
