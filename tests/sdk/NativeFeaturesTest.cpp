/*
 * Checks that device ids are random and that sharing logs a warning instead of failing when its
 * camera or texture is absent.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Regex.h"
#include "sdk/NativeFeaturesManager.h"
#include "support/SdkTest.h"

namespace {

class NativeFeaturesTest : public SdkTest {
protected:
    NativeFeaturesManager& Native = NativeFeaturesManager::Instance();
};

TEST_F(NativeFeaturesTest, EveryDeviceIdIsNew) {
    const std::string id = Native.GetDeviceUID();
    EXPECT_TRUE(Regex("^[0-9a-f]{32}$").IsMatch(id));
    // Two calls in one session already differ, so code that wants to recognise a device has to
    // store the id.
    EXPECT_NE(Native.GetDeviceUID(), id);
}

TEST_F(NativeFeaturesTest, SharingWithoutItsPictureOnlyWarns) {
    const RenderTexture target(4, 4);
    Native.SocialShare("Title", "Text", "game");
    Native.SocialShare("Title", &Scene::Root().AddChild("Camera").Add<Camera>(), 4, 4, "game");
    Native.SocialShare("Title", &target, 4, 4, "game");
    EXPECT_EQ(TakeLogged("is null"), 0);

    // A bare null pointer would fit both overloads; the casts choose which one is called.
    Native.SocialShare("Title", static_cast<Camera*>(nullptr), 4, 4, "game");
    Native.SocialShare("Title", static_cast<const RenderTexture*>(nullptr), 4, 4, "game");
    EXPECT_EQ(TakeLogged("Camera is null"), 1);
    EXPECT_EQ(TakeLogged("Render texture is null"), 1);
}

}  // namespace
