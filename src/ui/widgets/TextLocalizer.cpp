/*
 * Looks up a key and writes the result, with any arguments filled in, over the node's text.
 */
#include "ui/widgets/TextLocalizer.h"

#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"

void TextLocalizer::LocalizeText() {
    std::string& text = Owner().Require<Text>().Value;
    const std::string localized = Localize(LocKey.empty() ? text : LocKey);
    // Without arguments the localized text skips formatting.
    text = InputData.empty() ? localized : FormatWith(localized, InputData);
}
