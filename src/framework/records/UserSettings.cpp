/*
 * Reads the player's settings once, keeps them in memory and writes them back whole on request.
 */
#include "framework/records/UserSettings.h"

#include "engine/core/Services.h"
#include "framework/files/FileManager.h"

namespace {

constexpr const char* kFileName = "settings.json";

}  // namespace

UserSettings& UserSettings::Instance() { return Services::Get<UserSettings>(); }

SettingModel& UserSettings::CurrentSettings() {
    if (!_settings) {
        const auto stored = FileManager::Instance().GetJSONObject<SettingModel>(kFileName, false, true);
        // Noted here so that `SaveSettings` can set the file aside before writing over its name.
        if (!stored) _unreadable.Note(kFileName);
        _settings = stored ? *stored : SettingModel();
    }
    return *_settings;
}

void UserSettings::SaveSettings() {
    // Settings never requested can't have changed, so there is nothing to write.
    if (!_settings) return;
    _unreadable.SetAside();
    FileManager::Instance().SaveJSONObject(kFileName, *_settings);
}

void UserSettings::OverrideSettings(SettingModel settings) {
    _settings = std::move(settings);
    SaveSettings();
}
