/*
 * Answers the engine's host calls from a plain struct, so that a test can set up the device
 * beforehand and look at what was done to it afterwards. The host keeps no device state itself,
 * which lets a new one carry on where the last stopped.
 */
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/host/Host.h"

/// All that a fake device holds. It outlives a launch, as a real one does.
struct FakeDevice {
    DeviceInfo Info{.Model = "Test phone", .Name = "Test", .OperatingSystem = "Test OS"};
    std::map<std::string, std::string> Preferences;
    std::set<std::string> Permissions;
    std::string Clipboard;
    std::vector<std::string> OpenedUrls;
};

class FakeHost final : public Host {
public:
    FakeHost(FakeDevice& device, std::string dataFolder) : _device(device), _dataFolder(std::move(dataFolder)) {}

    const DeviceInfo& Device() const override { return _device.Info; }
    const std::string& DataFolder() const override { return _dataFolder; }
    bool HasPermission(const std::string& name) const override { return _device.Permissions.contains(name); }
    // Granted at once, so HasPermission holds right after the call.
    void RequestPermission(const std::string& name) override { _device.Permissions.insert(name); }
    std::optional<std::string> Preference(const std::string& key) const override {
        const auto found = _device.Preferences.find(key);
        // A key never set gives nullopt, while one set to empty text gives an empty string.
        return found == _device.Preferences.end() ? std::nullopt : std::optional(found->second);
    }
    void SetPreference(const std::string& key, const std::string& value) override { _device.Preferences[key] = value; }
    std::string Clipboard() const override { return _device.Clipboard; }
    void SetClipboard(const std::string& text) override { _device.Clipboard = text; }
    // Opens nothing: addresses are kept in call order, repeats included.
    void OpenUrl(const std::string& url) override { _device.OpenedUrls.push_back(url); }

private:
    // Must outlive this host.
    FakeDevice& _device;
    std::string _dataFolder;
};
