#pragma once

#include "cash/ChildPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

/// Lets the buttons "OnShowPSW" and "OnHidePSW" below an input show and mask its text.
class PasswordShower : public Object {
public:
    explicit PasswordShower(Node& parent) : PasswordShower(parent.Require<InputField>()) {}
    explicit PasswordShower(InputField& input)
        : inputField(input),
          gob_showpsw(ChildAt(input.Owner(), "OnShowPSW")),
          gob_hidepsw(ChildAt(input.Owner(), "OnHidePSW")) {
        gob_showpsw->Require<Button>().OnClick.Subscribe(*this, [this] { SetShown(true); });
        gob_hidepsw->Require<Button>().OnClick.Subscribe(*this, [this] { SetShown(false); });
    }

private:
    void SetShown(bool shown) {
        gob_showpsw->SetActive(!shown);
        gob_hidepsw->SetActive(shown);
        inputField->ContentType = shown ? InputField::Content::Standard : InputField::Content::Password;
        inputField->UpdateLabel();
    }

    Handle<InputField> inputField;
    Handle<Node> gob_showpsw;
    Handle<Node> gob_hidepsw;
};
