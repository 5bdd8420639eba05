#pragma once

#include "engine/ui/Text.h"
#include "framework/records/VelmoraSettings.h"

/// Writes the game's version into the text on its node.
class VersionIndicator final : public Component {
    void OnStart() override { Owner().Require<Text>().Value = "v " + VelmoraSettings::Instance().GameVersion; }
};
