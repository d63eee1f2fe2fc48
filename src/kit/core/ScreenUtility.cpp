/*
 * Puts the Android implementation behind the platform interface of the screen utility.
 */
#include "kit/core/ScreenUtility.h"

#include "kit/core/ScreenUtilityAndroid.h"

namespace OrvantSDK {

ScreenUtility::ScreenUtility() : _platform(std::make_unique<ScreenUtilityAndroid>()) {}

}  // namespace OrvantSDK
