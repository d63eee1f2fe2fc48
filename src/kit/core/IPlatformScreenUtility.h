#pragma once
// Window insets and screen scale of the platform.
#include "kit/core/Insets.h"

namespace OrvantSDK {

class IPlatformScreenUtility {
public:
    virtual ~IPlatformScreenUtility() = default;
    virtual Insets GetScreenInsets() = 0;
    virtual int GetScreenScale() = 0;
};

}  // namespace OrvantSDK
