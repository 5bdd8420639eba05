#pragma once

#include "engine/core/Resources.h"
#include "framework/Framework.h"
#include "support/EngineTest.h"

/// A launched engine with the framework in its scene.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() { InstallFramework(); }

    void Relaunch() {
        EngineTest::Relaunch();
        InstallFramework();
    }

    /// Swaps the packaged resources for the files in `folder`, until the next launch.
    static void UseResources(const TempFolder& folder) {
        Services::Install(std::make_unique<Resources>(folder.Path()));
    }
};
