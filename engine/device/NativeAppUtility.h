#pragma once
// The publisher's native class "com.duvevaraz.apputility.AppUtility": static
// reads of the phone's platform preferences: the keys written on the phone
// (Engine::PlatformPreferences, where the consent platform writes its TCF
// strings), else the device profile's "preferences".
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
