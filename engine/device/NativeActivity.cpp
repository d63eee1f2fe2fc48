/*
 * Offers the activity as a static field and hands out the application object it has owned since
 * construction.
 */
#include "engine/device/NativeActivity.h"

#include "engine/device/AndroidJavaException.h"
#include "engine/device/NativeApplication.h"

namespace Engine {

NativeActivity::NativeActivity() : _application(std::make_shared<NativeApplication>()) {}

AndroidNativeClass NativeActivity::Describe() {
    AndroidNativeClass c;
    // The getter shares ownership of this one object, so repeated reads of the field give the same
    // activity and the same application.
    auto activity = std::make_shared<NativeActivity>();
    c.staticFields["currentActivity"] = [activity]() -> AndroidValue { return AndroidObject(activity); };
    return c;
}

AndroidValue NativeActivity::Call(const std::string& methodName, const AndroidArgs&) {
    if (methodName == "getApplication") return AndroidObject(_application);
    throw AndroidJavaException("java.lang.NoSuchMethodError: " + std::string(CLASS_NAME) + "." + methodName);
}

}  // namespace Engine
