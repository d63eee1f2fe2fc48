#pragma once
// The vibration switches: a click flips Saves.VibrationSetting (1 on, 0 off),
// which the runner's haptics read, and reports (settings, "vibration_on" or
// "vibration_off"). VibroButton shows _on or _off on its image (after the
// report); VibroButtonSettings shows the _on or _off object (before it).
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace CompleteProjectCoverTemplate {

// Flips the saved setting and reports; the new value.
int ToggleVibration();
void ReportVibration(int value);

class VibroButton : public Engine::Behaviour {
public:
    Engine::SpritePtr _on;
    Engine::SpritePtr _off;
    Engine::Ref<Engine::Image> _image;

    void Start() override;
    void OnClick();

private:
    void UpdateImage();
};

}  // namespace CompleteProjectCoverTemplate
