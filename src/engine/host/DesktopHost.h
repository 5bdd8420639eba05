#pragma once

#include <map>

#include "engine/host/Host.h"

/// The Linux desktop, posing as a phone.
class DesktopHost : public Host {
public:
    /// Creates and locks the folder; throws when it can't, when it can't be written, or when another copy of the game
    /// holds it.
    explicit DesktopHost(std::string dataFolder, DeviceInfo device = ThisDevice());
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// Below the user's XDG data folder.
    static std::string DefaultDataFolder();
    static DeviceInfo ThisDevice();
    /// A box of the desktop's own, for a player who has no terminal: it returns once the player has closed it. Where
    /// none can be shown, as with no display, it returns at once and says nothing.
    static void ShowMessageBox(const std::string& title, const std::string& message);

    const DeviceInfo& Device() const override { return _device; }
    const std::string& DataFolder() const override { return _dataFolder; }
    bool HasPermission(const std::string& /*name*/) const override { return true; }
    void RequestPermission(const std::string& /*name*/) override {}
    std::optional<std::string> Preference(const std::string& key) const override;
    void SetPreference(const std::string& key, const std::string& value) override;
    std::optional<std::string> UnreadablePreferences() const override { return _unreadablePreferences; }
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url) final;

protected:
    /// Called only with an address that may be opened.
    virtual void HandOver(const std::string& url);

private:
    void LockDataFolder();
    void ProveWritable();
    void LoadPreferences();
    std::string PreferencesPath() const { return _dataFolder + "/preferences.json"; }

    DeviceInfo _device;
    std::string _dataFolder;
    int _lock = -1;
    std::map<std::string, std::string> _preferences;
    std::optional<std::string> _unreadablePreferences;
    /// False while an unreadable file that could not be moved aside is still in the way.
    bool _mayWritePreferences = true;
};
