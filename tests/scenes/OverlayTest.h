#pragma once

#include "engine/ui/Image.h"
#include "scenes/OverlayScene.h"
#include "scenes/SoundScene.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "support/SdkTest.h"

/// The SDK with its overlay and the sounds, and nothing of the game.
class OverlayTest : public SdkTest {
protected:
    OverlayTest() {
        Scene::Root().AddChild("Overlay", [](Node& node) {
            BuildSounds(node);
            BuildOverlay(node);
        });
        RunFrames();
    }

    static VelmoraCanvas& Overlay() { return VelmoraCanvas::Instance(); }
    static bool IsDimmed() { return Overlay().BlackScreen->Owner().IsActive(); }
};
