#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// A screen for trying out the Quorvo provider by hand.
class TestQuorvo final : public Component {
public:
    Handle<Text> statusTxt;
    Handle<Button> adRequestBtn;

    void OnAdRequestBtnClick();

private:
    void OnCreate() override;
    void OnReady(bool success);
};
