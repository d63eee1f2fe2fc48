#pragma once
// The app-tracking-transparency status view: shows nothing (the tracking module never runs).
#include "kit/core/AbstractDebugSettingsPanel.h"

namespace OrvantSDK {

class AttStatusComponent : public AbstractDebugSettingsPanel {
public:
    void Initialize() override { Show({}); }
};

}  // namespace OrvantSDK
