/*
 * Picks the Android implementation behind the platform interface, which keeps that choice out of
 * the header.
 */
#include "kit/core/AppUtility.h"

#include "kit/core/AppUtilityAndroid.h"

namespace OrvantSDK {

AppUtility::AppUtility() : _platform(std::make_unique<AppUtilityAndroid>()) {}

}  // namespace OrvantSDK
