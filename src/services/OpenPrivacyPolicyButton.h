#pragma once
// The settings screen's privacy policy button: opens the kit's privacy policy
// page through a page request (the banner is locked while an in-app page is up).
#include "core/ui/ButtonClickHandler.h"

namespace Jolvo {

class OpenPrivacyPolicyButton : public ButtonClickHandler {
public:
    void ClickHandler() override;
};

}  // namespace Jolvo
