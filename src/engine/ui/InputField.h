#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// One line of text that the player can edit. Lengths and the caret count characters, not bytes.
class InputField final : public Component, public PointerHandler, public KeyboardHandler {
public:
    enum class Content { Standard, Integer, Password };
    /// Sees the text so far, the caret and a typed or pasted character; returns the character to enter, or 0 for none.
    using Validator = std::function<char32_t(const std::string& text, int caret, char32_t added)>;

    /// Shows the text, left-aligned and unwrapped.
    Handle<Text> TextComponent;
    /// Shown while the text is empty; optional.
    Handle<Graphic> Placeholder;
    Content ContentType = Content::Standard;
    /// 0 for none.
    int CharacterLimit = 0;
    bool ReadOnly = false;
    bool Interactable = true;
    Validator OnValidateInput;

    /// Only when the text has really changed.
    Event<const std::string&> OnValueChanged;

    const std::string& Value() const { return _value; }
    void SetValue(std::string_view value);
    int Caret() const { return _caret; }
    void SetCaret(int caret);
    void MoveCaretToEnd() { SetCaret(Length()); }

    bool IsFocused() const;
    void Focus();
    /// Shows the text afresh, as is needed after a change of the content type.
    void UpdateLabel();

private:
    void OnEnable() override { UpdateLabel(); }
    void OnUpdate() override;

    void OnPointerClick(Vec2 position) override;
    void OnText(std::string_view text) override;
    void OnKey(Key key, bool shift) override;
    void OnFocusChanged(bool /*focused*/) override { UpdateLabel(); }

    int Length() const { return static_cast<int>(_characters.size()); }
    std::string Shown(int from, int to) const;
    void Enter(char32_t character);
    void Erase(int index);
    void Commit(std::u32string characters, int caret);
    void FocusNeighbour(int step);
    void PlaceCaret();

    std::u32string _characters;
    std::string _value;
    int _caret = 0;
    /// A text that is wider than its box scrolls, to keep the caret in sight.
    int _firstShown = 0;
    Handle<Image> _caretImage;
    double _caretMovedAt = 0;
};
