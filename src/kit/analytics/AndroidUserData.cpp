/*
 * Fetches the current activity and builds the Java object that the getters call.
 */
#include "kit/analytics/AndroidUserData.h"

#include <fmt/format.h>

#include "engine/device/AndroidJavaClass.h"
#include "kit/core/ILogger.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

AndroidUserData::AndroidUserData() {
    try {
        auto activity =
            Engine::AndroidJavaClass(ActivityClass).GetStatic<Engine::AndroidObject>("currentActivity");
        _native.emplace(NativeClass, activity);
    } catch (const Engine::AndroidJavaException& e) {
        // The object stays empty after this, so each later getter returns its default value
        // without logging again.
        Failed("<init>", e.what());
    }
}

void AndroidUserData::Failed(const char* method, const char* what) {
    if (auto logger = Orvant::Logger()) logger->LogError(fmt::format("AndroidUserData.{}: {}", method, what));
}

}  // namespace OrvantSDK
