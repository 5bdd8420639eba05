#pragma once

#include "cash/ChildPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

/// Lets the buttons "OnShowPSW" and "OnHidePSW" below an input show and mask its text.
class PasswordShower : public Object {
public:
    explicit PasswordShower(Node& parent) : PasswordShower(parent.Require<InputField>()) {}
    explicit PasswordShower(InputField& input)
        : _inputField(input),
          _gob_showpsw(ChildAt(input.Owner(), "OnShowPSW")),
          _gob_hidepsw(ChildAt(input.Owner(), "OnHidePSW")) {
        _gob_showpsw->Require<Button>().OnClick.Subscribe(*this, [this] { SetShown(true); });
        _gob_hidepsw->Require<Button>().OnClick.Subscribe(*this, [this] { SetShown(false); });
    }

private:
    void SetShown(bool shown) {
        _gob_showpsw->SetActive(!shown);
        _gob_hidepsw->SetActive(shown);
        _inputField->ContentType = shown ? InputField::Content::Standard : InputField::Content::Password;
        _inputField->UpdateLabel();
    }

    Handle<InputField> _inputField;
    Handle<Node> _gob_showpsw;
    Handle<Node> _gob_hidepsw;
};
