#pragma once
// The registry of the phone's Java classes that native code can reach: static
// methods, static fields and constructors, by fully qualified class name
// ("com.duvevaraz.apputility.AppUtility", "android/os/Build$VERSION"). The
// publisher's native classes are implemented here and registered on first use;
// they answer from DeviceProfile::Current().
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/device/AndroidNativeObject.h"
#include "engine/device/AndroidValue.h"

namespace Engine {

struct AndroidNativeClass {
    std::map<std::string, std::function<AndroidValue(const AndroidArgs&)>> staticMethods;
    std::map<std::string, std::function<AndroidValue()>> staticFields;
    // Null for a class that cannot be constructed.
    std::function<std::unique_ptr<AndroidNativeObject>(const AndroidArgs&)> construct;
};

class AndroidBridge {
public:
    // Adds or replaces a class (tests register their own).
    static void RegisterClass(const std::string& name, AndroidNativeClass nativeClass);
    static bool HasClass(const std::string& name);

    // Raise AndroidJavaException for an unknown class, method or field.
    static AndroidValue CallStatic(const std::string& className, const std::string& methodName,
                                   const AndroidArgs& args);
    static AndroidValue GetStatic(const std::string& className, const std::string& fieldName);
    static std::unique_ptr<AndroidNativeObject> Construct(const std::string& className,
                                                          const AndroidArgs& args);

    // Drops every registered class; the built-in ones come back on next use.
    static void Reset();
};

}  // namespace Engine
