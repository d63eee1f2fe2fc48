/*
 * Reads platform preferences through static Java calls, naming the Java class afresh on each read
 * and keeping no copy of the values here.
 */
#include "kit/core/AppUtilityAndroid.h"

#include "engine/device/AndroidJavaClass.h"

namespace OrvantSDK {

std::string AppUtilityAndroid::GetCachedStringValue(const std::string& key) {
    return Engine::AndroidJavaClass(NativeClass).CallStatic<std::string>("GetPreferenceString", key);
}

int AppUtilityAndroid::GetCachedIntValue(const std::string& key) {
    // The -1 is passed as the fallback, so a stored -1 looks the same as a missing key.
    return Engine::AndroidJavaClass(NativeClass).CallStatic<int>("GetPreferenceInt", key, -1);
}

}  // namespace OrvantSDK
