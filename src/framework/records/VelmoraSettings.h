#pragma once

#include <string>
#include <vector>

/// The SDK's settings asset. What differs between installations (the game id, the addresses and the signing
/// constant) comes from `Settings` and is no part of the asset.
struct VelmoraSettings {
    /// Loaded on first use; the defaults when the asset is missing.
    static VelmoraSettings& Instance();

    std::string GameId;
    std::string BackendURL;
    std::string SecretHashCode;

    std::string GameVersion = "1.0.0";
    std::string BuildSuffix = "D";
    bool DisableGPGSAutoSignIn = true;

    /// The name of a texture.
    std::string AndroidNotificationIcon;
    /// Red, green, blue and alpha.
    std::vector<float> AndroidNotificationBackgroundIconColor{1, 1, 1, 1};
    bool EnableVibrationForNotifications = false;
    bool EnableSoundForNotifications = false;

    std::string FacebookAppID;
    std::string IronSourceAndroidAppKey;
    std::string IronSourceIOSAppKey;
    std::string IOSAdmobBannerID;
    std::string AndroidAdmobBannerID;

    static std::string GetBannerId();
    // The asset is never written.
    static void SaveSettings() {}
    static void ResetSettings() {}

    static void Fields(auto& self, auto& field) {
        field("GameVersion", self.GameVersion);
        field("BuildSuffix", self.BuildSuffix);
        field("DisableGPGSAutoSignIn", self.DisableGPGSAutoSignIn);
        field("AndroidNotificationIcon", self.AndroidNotificationIcon);
        field("AndroidNotificationBackgroundIconColor", self.AndroidNotificationBackgroundIconColor);
        field("EnableVibrationForNotifications", self.EnableVibrationForNotifications);
        field("EnableSoundForNotifications", self.EnableSoundForNotifications);
        field("FacebookAppID", self.FacebookAppID);
        field("IronSourceAndroidAppKey", self.IronSourceAndroidAppKey);
        field("IronSourceIOSAppKey", self.IronSourceIOSAppKey);
        field("IOSAdmobBannerID", self.IOSAdmobBannerID);
        field("AndroidAdmobBannerID", self.AndroidAdmobBannerID);
    }
};
