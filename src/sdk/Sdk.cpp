#include "sdk/Sdk.h"

#include "engine/scene/Scene.h"
#include "framework/SdkHooks.h"
#include "sdk/NativeFeaturesManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/achievements/AchievementsManager.h"
#include "sdk/ads/AdsMediationManager.h"
#include "sdk/ads/Quorvo.h"
#include "sdk/save/VelmoraSaveManager.h"

void InstallSdk() {
    SdkHooks& hooks = SdkHooks::Instance();
    hooks.DeviceLanguageCode = [] { return NativeFeaturesManager::Instance().GetDeviceLanguageCode(); };
    hooks.DeviceId = [] { return NativeFeaturesManager::Instance().GetDeviceUID(); };
    hooks.PlayerValue = [] { return VelmoraSaveManager::Instance().GameSaveContainer().PlayerValue; };

    Scene::Root().AddChild("Velmora", [](Node& node) {
        node.Add<VelmoraPlatform>();
        node.Add<AchievementsManager>();
        node.Add<AdsMediationManager>();
        node.AddChild("Quorvo").Add<Quorvo::Quorvo>();
    });
}
