#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// Puts the localized text of a key into the text on its node, each time that it is shown.
class TextLocalizer final : public Component {
public:
    /// Format arguments.
    std::vector<std::string> InputData;
    /// When empty, the text's present content is the key.
    std::string LocKey;

    void LocalizeText();

private:
    void OnEnable() override { LocalizeText(); }
    void OnStart() override { LocalizeText(); }
};
