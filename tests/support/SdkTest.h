#pragma once

#include "engine/net/WebClient.h"
#include "framework/records/LocalRegistryManager.h"
#include "sdk/Sdk.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "support/FrameworkTest.h"

/// A launched engine with the SDK's managers in its scene, not yet started, and without the overlay.
class SdkTest : public FrameworkTest {
protected:
    SdkTest() { Install(); }

    void Relaunch() {
        FrameworkTest::Relaunch();
        Install();
    }

    static VelmoraPlatform& Sdk() { return VelmoraPlatform::Instance(); }
    static VelmoraSaveManager& Saves() { return VelmoraSaveManager::Instance(); }
    static VelmoraGameSaveContainer& Save() { return Saves().GameSaveContainer(); }
    static LocalRegistry& Registry() { return LocalRegistryManager::GetLocalRegistry(); }

    /// Lets every transfer end and report. The game's clock stands still, so a slow machine sets off no time-out.
    void AwaitReplies() {
        WebClient& web = WebClient::Instance();
        for (const SystemClock real; web.InFlight() > 0 && real.Seconds() < 20; web.WaitForActivity(5)) RunFrames(1, 0);
        EXPECT_EQ(web.InFlight(), 0u);
        RunFrames(2, 0);
    }

private:
    static void Install() {
        WebClient::Instance().SetLoopbackOnly(true);
        InstallSdk();
    }
};
