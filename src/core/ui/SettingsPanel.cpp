/*
 * Sends the close click to the UI stack as Back.
 */
#include "core/ui/SettingsPanel.h"

#include "core/ui/UI.h"

void SettingsPanel::OnCloseClick() {
    if (auto* ui = Modules::UI::UI::Instance()) ui->Back();
}
