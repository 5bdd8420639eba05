#pragma once

#include "cash/SupportMail.h"
#include "engine/ui/Button.h"

/// Makes the button on its node write to support and close the panel that holds it.
class ContactUsUI final : public Component {
public:
    static void SendServiceEmail() { OpenSupportMail(); }

    void OnContactUsBtn() {
        SendServiceEmail();
        Owner().Parent()->SetActive(false);
    }

private:
    void OnCreate() override {
        Button& contactUsBtn = Owner().Require<Button>();
        contactUsBtn.OnClick.Clear();
        contactUsBtn.OnClick.Subscribe(*this, [this] { OnContactUsBtn(); });
    }
};
