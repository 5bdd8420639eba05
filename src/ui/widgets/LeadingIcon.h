#pragma once

#include <string>

#include "engine/scene/Component.h"

class Text;

/// Keeps its node just before the lines of a text beside it, so that the two are centred as one.
class LeadingIcon final : public Component {
public:
    Handle<Text> Words;
    /// From the node's centre to the first letter.
    float Lead = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;

    std::string _placedFor;
};
