/*
 * Resolves Java class names to tables of C++ callables and runs the requested static method, field
 * getter or constructor. Lookups and registrations first make sure the built-in classes are
 * present, so no setup call is needed. The registry is locked only while an entry is found and
 * copied; the callable itself runs unlocked. Unknown names end in an AndroidJavaException whose
 * text starts with the matching Java error.
 */
#include "engine/device/AndroidBridge.h"

#include <mutex>

#include "engine/device/AndroidJavaException.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/NativeActivity.h"
#include "engine/device/NativeAnrChecker.h"
#include "engine/device/NativeAppStateListener.h"
#include "engine/device/NativeAppUtility.h"
#include "engine/device/NativeScreenUtility.h"
#include "engine/device/NativeUserData.h"
#include "engine/device/NativeZeptrixPlugin.h"

namespace Engine {
namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, AndroidNativeClass> classes;
    bool builtIns = false;
};
Registry& R() {
    static Registry r;
    return r;
}

AndroidNativeClass BuildVersion() {
    AndroidNativeClass c;
    // The profile is read at each access, so a change of API level shows without registering the
    // class again.
    c.staticFields["SDK_INT"] = []() -> AndroidValue { return DeviceProfile::Current().ApiLevel(); };
    return c;
}

// Called with the registry locked.
void EnsureBuiltIns(Registry& r) {
    if (r.builtIns) return;
    r.builtIns = true;
    r.classes.emplace("android/os/Build$VERSION", BuildVersion());
    // The Describe functions run with the registry locked, so they must not call AndroidBridge:
    // its mutex is not recursive.
    r.classes.emplace(NativeAppUtility::CLASS_NAME, NativeAppUtility::Describe());
    r.classes.emplace(NativeScreenUtility::CLASS_NAME, NativeScreenUtility::Describe());
    r.classes.emplace(NativeAppStateListener::CLASS_NAME, NativeAppStateListener::Describe());
    r.classes.emplace(NativeActivity::CLASS_NAME, NativeActivity::Describe());
    r.classes.emplace(NativeZeptrixPlugin::CLASS_NAME, NativeZeptrixPlugin::Describe());
    r.classes.emplace(NativeAnrChecker::CLASS_NAME, NativeAnrChecker::Describe());
    r.classes.emplace(NativeUserData::CLASS_NAME, NativeUserData::Describe());
}

AndroidNativeClass Find(const std::string& name) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    EnsureBuiltIns(r);
    // Names are compared character by character, so "android/os/Build$VERSION" and a dotted
    // spelling of it are different classes.
    auto it = r.classes.find(name);
    if (it == r.classes.end()) throw AndroidJavaException("java.lang.ClassNotFoundException: " + name);
    // Returned by value, so the caller can use the entry after the lock is gone, even if another
    // thread replaces the class or resets the registry. It also lets a callable use the bridge
    // itself.
    return it->second;
}
}  // namespace

void AndroidBridge::RegisterClass(const std::string& name, AndroidNativeClass nativeClass) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    EnsureBuiltIns(r);
    // Replaces an existing entry, built-in ones included. The built-ins are already marked as
    // loaded, so they do not return over it before a Reset.
    r.classes[name] = std::move(nativeClass);
}

bool AndroidBridge::HasClass(const std::string& name) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    EnsureBuiltIns(r);
    return r.classes.count(name) > 0;
}

AndroidValue AndroidBridge::CallStatic(const std::string& className, const std::string& methodName,
                                       const AndroidArgs& args) {
    auto c = Find(className);
    auto it = c.staticMethods.find(methodName);
    if (it == c.staticMethods.end())
        throw AndroidJavaException("java.lang.NoSuchMethodError: " + className + "." + methodName);
    // There is one callable per method name, and neither the number nor the types of the arguments
    // are checked here; the callable has to sort them out.
    return it->second(args);
}

AndroidValue AndroidBridge::GetStatic(const std::string& className, const std::string& fieldName) {
    auto c = Find(className);
    auto it = c.staticFields.find(fieldName);
    if (it == c.staticFields.end())
        throw AndroidJavaException("java.lang.NoSuchFieldError: " + className + "." + fieldName);
    return it->second();
}

std::unique_ptr<AndroidNativeObject> AndroidBridge::Construct(const std::string& className,
                                                              const AndroidArgs& args) {
    auto c = Find(className);
    // Calling an empty std::function would throw std::bad_function_call, which callers that catch
    // AndroidJavaException would miss.
    if (!c.construct) throw AndroidJavaException("java.lang.InstantiationException: " + className);
    return c.construct(args);
}

void AndroidBridge::Reset() {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    r.classes.clear();
    // Lets the next lookup or registration add the built-ins again.
    r.builtIns = false;
    // These two calls run with the registry still locked, so neither may call back into
    // AndroidBridge.
    NativeScreenUtility::Reset();
    NativeZeptrixPlugin::Clear();
}

}  // namespace Engine
