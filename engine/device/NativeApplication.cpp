/*
 * Answers one method with the app's identifier and throws the Java error for a missing method on
 * other names.
 */
#include "engine/device/NativeApplication.h"

#include "engine/core/Application.h"
#include "engine/device/AndroidJavaException.h"

namespace Engine {

AndroidValue NativeApplication::Call(const std::string& methodName, const AndroidArgs&) {
    if (methodName == "getPackageName") return Application::Identifier();
    throw AndroidJavaException("java.lang.NoSuchMethodError: " + std::string(CLASS_NAME) + "." + methodName);
}

}  // namespace Engine
