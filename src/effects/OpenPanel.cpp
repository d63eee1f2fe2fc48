/*
 * Opens the chosen panel by its number; without a UI instance only the frame wait remains.
 */
#include "effects/OpenPanel.h"

#include "core/ui/UI.h"

Engine::Routine OpenPanel::Do() {
    if (auto* ui = Modules::UI::UI::Instance()) ui->Open(int(_panelId));
    co_await Engine::NextFrame();
}
