#pragma once

#include "ui/widgets/PopupBase.h"

class OptionsScreenManager final : public PopupBase {
public:
    bool StartOnMain = true;
    void OnLanguageSelected() {}
};
