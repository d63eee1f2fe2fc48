/*
 * Flips the saved vibration setting, reports the new value and redraws the switch from the save.
 * The two free functions are shared with the settings screen's switch, which calls them in its own
 * order.
 */
#include "core/flow/VibroButton.h"

#include "core/saves/Saves.h"
#include "engine/scene/GameObject.h"
#include "services/EventsAnalyticsScreens.h"

using Modules::Saves::Saves;

namespace CompleteProjectCoverTemplate {

int ToggleVibration() {
    // Any value other than 0 counts as on here, so 1 becomes 0 and 0 becomes 1.
    int value = Saves::VibrationSetting().Value() == 0 ? 1 : 0;
    Saves::VibrationSetting().SetValue(value);
    return value;
}

void ReportVibration(int value) {
    EventsAnalyticsScreens::ScreenActionEvent(EventsAnalyticsScreens::Screen::settings,
                                              value == 1 ? "vibration_on" : "vibration_off", false);
}

void VibroButton::Start() {
    UpdateImage();
}

void VibroButton::OnClick() {
    ReportVibration(ToggleVibration());
    UpdateImage();
}

void VibroButton::UpdateImage() {
    if (auto* image = _image.Get()) image->SetSprite(Saves::VibrationSetting().Value() == 1 ? _on : _off);
}

}  // namespace CompleteProjectCoverTemplate
