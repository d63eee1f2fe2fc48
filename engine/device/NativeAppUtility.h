#pragma once
// The publisher's native class "com.duvevaraz.apputility.AppUtility": static
// reads of the phone's platform preferences (the device profile's "preferences").
//   "GetPreferenceString"(key) -> text ("" when missing or not a text)
//   "GetPreferenceInt"(key, fallback) -> int (the fallback when missing or not an integer)
#include "engine/device/AndroidBridge.h"

namespace Engine {

class NativeAppUtility {
public:
    static constexpr const char* CLASS_NAME = "com.duvevaraz.apputility.AppUtility";
    static AndroidNativeClass Describe();
};

}  // namespace Engine
