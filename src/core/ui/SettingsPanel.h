#pragma once
// The settings screen (PanelId Settings): vibration, language, the privacy
// and terms pages and the consent form. Its close button goes back.
#include "core/ui/Panel.h"

class SettingsPanel : public Modules::UI::Panel {
public:
    SettingsPanel() { SetId(Modules::UI::PanelId::Settings); }
    // Bound to the screen's close button.
    void OnCloseClick();
};
