#pragma once
// A Java object made through the bridge; calls its methods by name. Destroying
// it releases the native object (which stops any thread of its own).
#include <memory>
#include <string>

#include "engine/device/AndroidJavaClass.h"

namespace Engine {

class AndroidJavaObject {
public:
    template <class... A>
    explicit AndroidJavaObject(std::string className, A&&... args)
        : _className(std::move(className)),
          _native(
              AndroidBridge::Construct(_className, AndroidArgs{ToAndroidValue(std::forward<A>(args))...})) {}
    AndroidJavaObject(AndroidJavaObject&&) = default;
    AndroidJavaObject& operator=(AndroidJavaObject&&) = default;

    const std::string& ClassName() const { return _className; }

    template <class R = void, class... A>
    R Call(const std::string& methodName, A&&... args) {
        if (!_native) throw AndroidJavaException(_className + " object was released");
        AndroidValue v = _native->Call(methodName, AndroidArgs{ToAndroidValue(std::forward<A>(args))...});
        return Detail::FromAndroidValue<R>(v, _className + "." + methodName);
    }
    // Releases the native object now.
    void Dispose() { _native.reset(); }

private:
    std::string _className;
    std::unique_ptr<AndroidNativeObject> _native;
};

}  // namespace Engine
