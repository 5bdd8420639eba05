#pragma once

#include "framework/files/UnreadableFile.h"
#include "framework/records/SettingModel.h"

/// Owns the player's settings and their file.
class UserSettings {
public:
    static UserSettings& Instance();

    /// Loads the settings on first use; the defaults when there are none to read.
    SettingModel& CurrentSettings();
    void SaveSettings();
    void OverrideSettings(SettingModel settings);
    void ResetSave() { OverrideSettings({}); }

private:
    std::optional<SettingModel> _settings;
    UnreadableFile _unreadable;
};
