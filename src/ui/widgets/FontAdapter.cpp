/*
 * Picks the font again whenever the text differs from the one last checked.
 */
#include "ui/widgets/FontAdapter.h"

#include "engine/text/Utf8.h"

namespace {

constexpr std::u32string_view kLettersToSubstitute = U"åæøýİşš";

}  // namespace

void FontAdapter::Apply() {
    _prevText = TextComponent().Value;
    // Decoded first, so that whole letters are compared and not single UTF-8 bytes.
    const bool needsSubstitute = Utf8::Decode(*_prevText).find_first_of(kLettersToSubstitute) != std::u32string::npos;
    TextComponent().Font = needsSubstitute ? SubstituteFont : PrefferedFont;
}

void FontAdapter::OnUpdate() {
    // `_prevText` holds nothing at first, so even an empty text gets its font.
    if (TextComponent().Value != _prevText) Apply();
}

Text& FontAdapter::TextComponent() {
    if (!_text) _text = Owner().Require<Text>();
    return *_text;
}
