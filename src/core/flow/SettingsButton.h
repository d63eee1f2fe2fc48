#pragma once
// The start screen's settings button: opens the settings screen, then reports
// (main, "settings").
#include "core/ui/ButtonClickHandler.h"

namespace Jolvo {

class SettingsButton : public ButtonClickHandler {
public:
    void ClickHandler() override;
};

}  // namespace Jolvo
