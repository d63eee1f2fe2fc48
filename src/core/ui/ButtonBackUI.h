#pragma once
// A button that goes back to the previous panel.
#include "core/ui/ButtonClickHandler.h"
#include "core/ui/UI.h"

class ButtonBackUI : public ButtonClickHandler {
public:
    void ClickHandler() override {
        if (auto* ui = Modules::UI::UI::Instance()) ui->Back();
    }
};
