#pragma once

#include "engine/ui/Text.h"

/// A text that shows the localized text of a key. Before the texts have loaded that is the key itself.
class LocalizedTextField final : public Text {
public:
    explicit LocalizedTextField(std::string key = "") : _localizedText(std::move(key)) {}

    const std::string& LocalizedText() const { return _localizedText; }
    void SetLocalizedText(std::string key);

private:
    void OnCreate() override;

    std::string _localizedText;
};
