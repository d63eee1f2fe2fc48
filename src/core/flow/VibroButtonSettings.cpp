/*
 * Shows one of two objects to match the saved vibration setting, at Start and after each click.
 * UpdateObjects reads the save, so it must follow ToggleVibration.
 */
#include "core/flow/VibroButtonSettings.h"

#include "core/saves/Saves.h"

namespace CompleteProjectCoverTemplate {

void VibroButtonSettings::Start() {
    UpdateObjects();
}

void VibroButtonSettings::OnClick() {
    int value = ToggleVibration();
    UpdateObjects();
    ReportVibration(value);
}

void VibroButtonSettings::UpdateObjects() {
    bool on = Modules::Saves::Saves::VibrationSetting().Value() == 1;
    if (auto* go = _on.Get()) go->SetActive(on);
    if (auto* go = _off.Get()) go->SetActive(!on);
}

}  // namespace CompleteProjectCoverTemplate
