#pragma once
// The publisher's native class "com.duvevaraz.apputility.ScreenUtility":
// "UpdateWindowInsets"() reads the window insets of the device profile;
// "GetWindowInsetTop"(), "GetWindowInsetRight"(), "GetWindowInsetBottom"(),
// "GetWindowInsetLeft"() give the last read values in pixels (0 before the first update).
#include "engine/device/AndroidBridge.h"

namespace Engine {

class NativeScreenUtility {
public:
    static constexpr const char* CLASS_NAME = "com.duvevaraz.apputility.ScreenUtility";
    static AndroidNativeClass Describe();
    // Forgets the last read insets.
    static void Reset();
};

}  // namespace Engine
