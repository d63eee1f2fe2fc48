#pragma once
// Insets from the native "com.duvevaraz.apputility.ScreenUtility"; a side whose
// native value is not above 0 takes the engine's safe-area value.
#include "kit/core/IPlatformScreenUtility.h"

namespace OrvantSDK {

class ScreenUtilityAndroid : public IPlatformScreenUtility {
public:
    static constexpr const char* NativeClass = "com.duvevaraz.apputility.ScreenUtility";
    Insets GetScreenInsets() override;
    int GetScreenScale() override { return 1; }
};

}  // namespace OrvantSDK
