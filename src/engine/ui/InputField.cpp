/*
 * Edits a line of text held as characters, with a UTF-8 copy for callers. Clicks, keys and text
 * end in `Commit`, which changes the text, or in `SetCaret`, which moves within it; both lead to
 * `UpdateLabel`, which picks the stretch that fits the box, and to `PlaceCaret`. Focus is not
 * stored here but asked of the `EventSystem`.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace {

constexpr double kBlinkSeconds = 1;
/// Holds even without a limit of the field's own, so that a huge paste cannot stall the game.
constexpr int kLongestText = 1024;

}  // namespace

// Text set by code passes by the validator, the content type and `ReadOnly`; only `CharacterLimit`
// cuts it.
void InputField::SetValue(std::string_view value) {
    std::u32string characters = Utf8::Decode(value);
    if (CharacterLimit > 0 && std::ssize(characters) > CharacterLimit) characters.resize(CharacterLimit);
    Commit(std::move(characters), _caret);
}

void InputField::SetCaret(int caret) {
    _caret = std::clamp(caret, 0, Length());
    UpdateLabel();
}

bool InputField::IsFocused() const { return EventSystem::Instance().Focus() == this; }

void InputField::Focus() {
    if (Interactable && IsLive()) EventSystem::Instance().SetFocus(this);
}

// Unchanged text returns early, without moving the caret. Otherwise both copies of the text and
// the caret are up to date before listeners hear of it.
void InputField::Commit(std::u32string characters, int caret) {
    if (characters == _characters) return;
    _characters = std::move(characters);
    _value = Utf8::Encode(_characters);
    SetCaret(caret);
    // A copy, because a listener may set the text again.
    OnValueChanged.Raise(std::string(_value));
}

void InputField::OnPointerClick(Vec2 position) {
    Focus();
    const auto local = TextComponent ? TextComponent->Transform().ScreenToLocal(position) : std::nullopt;
    if (!local) return MoveCaretToEnd();
    const float x = local->x - TextComponent->Transform().LocalRect().Min.x;
    // The caret goes behind a character once the click passes its middle: if the first is 10 wide,
    // x = 6 lands after it and x = 4 before it.
    const auto middleOf = [&](int index) {
        return (TextComponent->WidthOf(Shown(_firstShown, index)) +
                TextComponent->WidthOf(Shown(_firstShown, index + 1))) /
               2;
    };
    int caret = _firstShown;
    while (caret < Length() && middleOf(caret) < x) ++caret;
    SetCaret(caret);
}

void InputField::OnText(std::string_view text) {
    const std::u32string characters = Utf8::Decode(text);
    // Characters go in one by one, so that the validator judges each against the text so far.
    for (const char32_t character : std::u32string_view(characters).substr(0, kLongestText)) Enter(character);
}

void InputField::Enter(char32_t character) {
    // Control characters are dropped, so pasted lines run together into one.
    if (ReadOnly || character < ' ' || Length() >= (CharacterLimit > 0 ? CharacterLimit : kLongestText)) return;
    // A validator replaces the digit check; it does not add to it.
    if (OnValidateInput) {
        character = OnValidateInput(_value, _caret, character);
    } else if (ContentType == Content::Integer && (character < '0' || character > '9')) {
        return;
    }
    // With "12" and the caret at 1, a 5 gives "152" and the caret at 2.
    if (character != 0) Commit(std::u32string(_characters).insert(_caret, 1, character), _caret + 1);
}

void InputField::Erase(int index) {
    // Backspace at the start asks for -1 and Delete at the end for `Length()`; the range check
    // turns both into nothing.
    if (!ReadOnly && index >= 0 && index < Length()) Commit(std::u32string(_characters).erase(index, 1), index);
}

void InputField::OnKey(Key key, bool shift) {
    switch (key) {
        case Key::Backspace: Erase(_caret - 1); break;
        case Key::Delete: Erase(_caret); break;
        case Key::Left: SetCaret(_caret - 1); break;
        case Key::Right: SetCaret(_caret + 1); break;
        case Key::Home: SetCaret(0); break;
        case Key::End: MoveCaretToEnd(); break;
        case Key::Paste: OnText(Host::Instance().Clipboard()); break;
        case Key::Tab: FocusNeighbour(shift ? -1 : 1); break;
        case Key::Enter: EventSystem::Instance().SetFocus(nullptr); break;
        default: break;
    }
}

void InputField::FocusNeighbour(int step) {
    const auto* canvas = Owner().GetInParents<Canvas>();
    if (!canvas) return;
    auto fields = canvas->Owner().GetAllInChildren<InputField>();
    // This field stays in the list even when it cannot be used, because its position is looked up
    // next.
    std::erase_if(fields,
                  [&](const InputField* field) { return field != this && !(field->IsLive() && field->Interactable); });
    const auto own = std::ranges::find(fields, this) - fields.begin();
    // Adding the count keeps the index from going negative: from the first of three, a step of -1
    // gives (0 - 1 + 3) % 3 = 2.
    InputField& next = *fields[(own + step + std::ssize(fields)) % std::ssize(fields)];
    next.Focus();
    next.MoveCaretToEnd();
}

std::string InputField::Shown(int from, int to) const {
    // One star for each character, so widths measured for the caret match what is displayed.
    if (ContentType == Content::Password) return std::string(to - from, '*');
    return Utf8::Encode(std::u32string_view(_characters).substr(from, to - from));
}

void InputField::UpdateLabel() {
    if (Placeholder) Placeholder->SetEnabled(_characters.empty());
    if (!TextComponent) return;

    const float room = TextComponent->Transform().Size().x;
    const auto fits = [&](int from, int to) { return TextComponent->WidthOf(Shown(from, to)) <= room; };
    // Scrolls back if the caret is left of the view, then forward until the caret fits, then back
    // again while the whole tail fits. If five characters fit, eight with the caret at the end
    // start at 3; erasing one moves the start to 2.
    _firstShown = IsFocused() ? std::min(_firstShown, _caret) : 0;
    while (IsFocused() && _firstShown < _caret && !fits(_firstShown, _caret)) ++_firstShown;
    while (_firstShown > 0 && fits(_firstShown - 1, Length())) --_firstShown;
    int end = _firstShown;
    while (end < Length() && fits(_firstShown, end + 1)) ++end;
    TextComponent->Value = Shown(_firstShown, end);
    PlaceCaret();
}

// Needs a `TextComponent`; `UpdateLabel` has checked for one. The caret's image is made at the
// first focus and only hidden afterwards.
void InputField::PlaceCaret() {
    if (!IsFocused()) {
        if (_caretImage) _caretImage->SetEnabled(false);
        return;
    }
    if (!_caretImage) {
        _caretImage = TextComponent->Owner().AddChild("Caret").Add<Image>();
        // Otherwise the caret would take presses meant for the field.
        _caretImage->AcceptsHits = false;
    }
    const auto lineHeight = static_cast<float>(TextComponent->FontSize);
    RectTransform& rect = _caretImage->Transform();
    rect.AnchorMin = rect.AnchorMax = {0, 0.5f};
    rect.SizeDelta = {lineHeight * Font::kStroke, lineHeight};
    rect.SetAnchoredPosition({TextComponent->WidthOf(Shown(_firstShown, _caret)), 0});
    _caretImage->Color = TextComponent->Color;
    // Restarts the blink, so the caret is visible right after each move or edit.
    _caretMovedAt = Time::Real();
}

void InputField::OnUpdate() {
    if (!_caretImage) return;
    // Visible for the first half of each period: shown after 0.3 seconds, hidden after 0.7, shown
    // again after 1.2.
    _caretImage->SetEnabled(IsFocused() && std::fmod(Time::Real() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2);
}
