#pragma once

#include "engine/ui/Text.h"

/// Switches the whole text on its node to another font while it holds one of a few accented letters.
class FontAdapter final : public Component {
public:
    FontPtr PrefferedFont;
    FontPtr SubstituteFont;

    void Apply();

private:
    void OnUpdate() override;

    Text& TextComponent();

    std::optional<std::string> _prevText;
    Handle<Text> _text;
};
