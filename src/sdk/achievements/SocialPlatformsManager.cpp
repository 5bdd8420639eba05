/*
 * Answers the start-up's sign-in request and schedules a network check when the game regains
 * focus. Init keeps the callback, and ConnectSocialPlatform decides whether to use it.
 */
#include "sdk/achievements/SocialPlatformsManager.h"

#include "engine/host/Host.h"
#include "framework/records/VelmoraSettings.h"

namespace {

constexpr const char* kSignedOutPreference = "GPGS_SO";
constexpr float kNetworkCheckDelay = 1;

}  // namespace

void SocialPlatformsManager::Init(EventCallback callback) {
    _initializationComplete = std::move(callback);
    ConnectSocialPlatform(false);
}

void SocialPlatformsManager::ConnectSocialPlatform(bool byPass) {
    if (byPass) return Host::Instance().SetPreference(kSignedOutPreference, "0");
    const bool signedOut = Host::Instance().Preference(kSignedOutPreference) == "1";
    // All three conditions are needed for an answer. Otherwise the callback stays silent, so a
    // caller that must go on needs a timer of its own, as InitPlatform has.
    if (VelmoraSettings::Instance().DisableGPGSAutoSignIn && signedOut && _initializationComplete) {
        _initializationComplete(false);
    }
}

void SocialPlatformsManager::OnApplicationFocus(bool focused) {
    if (!focused || !VerifyUserConnectivity) return;
    CallbackInvoker::Instance().InvokeCallback(std::bind_front(&SocialPlatformsManager::CheckNetwork, this), {},
                                               kNetworkCheckDelay);
}
