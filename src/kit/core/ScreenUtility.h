#pragma once
// The kit's screen utility (bound as a lazy singleton): window insets and scale.
#include <memory>

#include "kit/core/IPlatformScreenUtility.h"

namespace OrvantSDK {

class ScreenUtility {
public:
    ScreenUtility();
    Insets GetScreenInsets() { return _platform->GetScreenInsets(); }
    int GetScreenScale() { return _platform->GetScreenScale(); }

private:
    std::unique_ptr<IPlatformScreenUtility> _platform;
};

}  // namespace OrvantSDK
