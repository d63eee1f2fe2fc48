/*
 * Opens the settings panel if a UI instance exists and reports the click either way, so the report
 * alone does not show that the panel opened.
 */
#include "core/flow/SettingsButton.h"

#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "services/EventsAnalyticsScreens.h"

namespace Jolvo {

void SettingsButton::ClickHandler() {
    if (auto* ui = Modules::UI::UI::Instance()) ui->Open(int(Modules::UI::PanelId::Settings));
    EventsAnalyticsScreens::ScreenActionEvent(EventsAnalyticsScreens::Screen::main, "settings", false);
}

}  // namespace Jolvo
