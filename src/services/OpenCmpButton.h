#pragma once
// The settings screen's consent button: hidden while the consent platform
// offers no form; a click asks the kit to show the update form.
#include "core/ui/ButtonClickHandler.h"

namespace Jolvo {

class OpenCmpButton : public ButtonClickHandler {
public:
    void OnEnable() override;
    void ClickHandler() override;
};

}  // namespace Jolvo
