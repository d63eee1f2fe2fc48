#pragma once
// The settings screen's terms of use button: opens the kit's terms of use
// page through a page request (the banner is locked while an in-app page is up).
#include "core/ui/ButtonClickHandler.h"

namespace Jolvo {

class OpenTermsOfUseButton : public ButtonClickHandler {
public:
    void ClickHandler() override;
};

}  // namespace Jolvo
