/*
 * Builds the settings from the packaged asset and the installation's own values, and installs them
 * as a service on first use.
 */
#include "framework/records/VelmoraSettings.h"

#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/host/Host.h"
#include "engine/json/Json.h"
#include "framework/Debug.h"

namespace {

std::unique_ptr<VelmoraSettings> Load() {
    auto settings = std::make_unique<VelmoraSettings>();
    if (const auto asset = Resources::ReadText("VelmoraResources/VelmoraSettings")) {
        // The assignment happens only after parsing succeeds, so a broken asset leaves the
        // defaults whole.
        Debug::Guard([&] { *settings = FromJson<VelmoraSettings>(*asset); });
    }
    // Set after the asset, whose assignment replaces the entire object, these three included.
    settings->GameId = Settings::Text("GameId");
    settings->BackendURL = Settings::Text("BackendURL");
    settings->SecretHashCode = Settings::Text("SecretHashCode");
    return settings;
}

}  // namespace

VelmoraSettings& VelmoraSettings::Instance() {
    VelmoraSettings* held = Services::Find<VelmoraSettings>();
    // Settings already installed as a service are used as they are, without loading.
    return held ? *held : Services::Install(Load());
}

std::string VelmoraSettings::GetBannerId() {
    switch (Host::Instance().Device().Platform) {
        case Platform::iOS: return Instance().IOSAdmobBannerID;
        case Platform::Android: return Instance().AndroidAdmobBannerID;
        default: return "Not Supported Platform";
    }
}
