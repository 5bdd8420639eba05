#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Services.h"

enum class Platform { Android, iOS, Editor };

constexpr auto EnumNames(Platform) { return std::to_array({"Android", "iOS", "Editor"}); }

/// What a device says about itself.
struct DeviceInfo {
    ::Platform Platform = Platform::Android;
    std::string Model;
    std::string Name;
    std::string OperatingSystem;
    /// Two letters, such as "en".
    std::string Language = "en";
};

/// All that differs between devices.
class Host {
public:
    static Host& Instance() { return Services::Get<Host>(); }
    virtual ~Host() = default;

    virtual const DeviceInfo& Device() const = 0;
    /// The writable folder that survives restarts.
    virtual const std::string& DataFolder() const = 0;

    virtual bool HasPermission(const std::string& name) const = 0;
    virtual void RequestPermission(const std::string& name) = 0;

    /// Small values that survive restarts.
    virtual std::optional<std::string> Preference(const std::string& key) const = 0;
    virtual void SetPreference(const std::string& key, const std::string& value) = 0;
    /// Where the preferences were moved at launch because they could not be read. Some of what they held may still
    /// read there.
    virtual std::optional<std::string> UnreadablePreferences() const { return std::nullopt; }

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    /// Hands an http, https or mailto address to the device; any other is refused.
    virtual void OpenUrl(const std::string& url) = 0;

    // The game's wishes, which the host's frame loop follows.
    int TargetFrameRate = 60;
    bool VerticalSync = true;
    bool MultiTouch = true;
    bool QuitRequested = false;
};
