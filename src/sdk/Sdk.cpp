/*
 * Connects the framework to the SDK: hooks answer the framework's questions from the SDK's
 * managers, and a "Velmora" node carries the components.
 */
#include "sdk/Sdk.h"

#include "engine/scene/Scene.h"
#include "framework/SdkHooks.h"
#include "sdk/NativeFeaturesManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/achievements/AchievementsManager.h"
#include "sdk/ads/AdsMediationManager.h"
#include "sdk/ads/Quorvo.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "sdk/store/InAppManager.h"

void InstallSdk() {
    SdkHooks& hooks = SdkHooks::Instance();
    // Each hook looks its manager up when it is called, not here. They can therefore be set before
    // the components below exist, and they read the value of the moment.
    hooks.DeviceLanguageCode = [] { return NativeFeaturesManager::Instance().GetDeviceLanguageCode(); };
    hooks.DeviceId = [] { return NativeFeaturesManager::Instance().GetDeviceUID(); };
    hooks.PlayerValue = [] { return VelmoraSaveManager::Instance().GameSaveContainer().PlayerValue; };
    hooks.FormattedPrice = [](const VelBaseOffer& offer) {
        return InAppManager::Instance().GetFormattedPriceOfInApp(&offer);
    };

    Scene::Root().AddChild("Velmora", [](Node& node) {
        node.Add<VelmoraPlatform>();
        node.Add<AchievementsManager>();
        node.Add<AdsMediationManager>();
        node.Add<InAppManager>();
        node.AddChild("Quorvo").Add<Quorvo::Quorvo>();
    });
}
