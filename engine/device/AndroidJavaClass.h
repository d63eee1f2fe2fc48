/*
 * Wraps a class name so that calls can use plain C++ arguments and results: arguments become
 * AndroidValue, the bridge does the lookup, and the answer is unpacked as the type the caller asks
 * for. Creating the object looks nothing up, so an unknown class only shows at the first call.
 */
#pragma once
// A Java class reached by name: static methods and fields.
//   AndroidJavaClass c("com.duvevaraz.apputility.AppUtility");
//   std::string v = c.CallStatic<std::string>("GetPreferenceString", key);
#include <string>

#include "engine/device/AndroidBridge.h"
#include "engine/device/AndroidJavaException.h"

namespace Engine {

namespace Detail {
template <class R>
R FromAndroidValue(const AndroidValue& value, const std::string& what) {
    // A void call discards the result, whatever type it holds.
    if constexpr (std::is_void_v<R>) {
        (void)value;
        (void)what;
    } else {
        // The held type must be exactly R, with no numeric conversion: an int 7 requested as long
        // long or float throws. An R that is not one of the variant's types does not compile.
        if (auto* p = std::get_if<R>(&value)) return *p;
        throw AndroidJavaException(what + " returned a value of another type");
    }
}
}  // namespace Detail

class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className) : _className(std::move(className)) {}
    const std::string& ClassName() const { return _className; }

    template <class R = void, class... A>
    R CallStatic(const std::string& methodName, A&&... args) const {
        AndroidValue v = AndroidBridge::CallStatic(_className, methodName,
                                                   AndroidArgs{ToAndroidValue(std::forward<A>(args))...});
        return Detail::FromAndroidValue<R>(v, _className + "." + methodName);
    }
    template <class R>
    R GetStatic(const std::string& fieldName) const {
        return Detail::FromAndroidValue<R>(AndroidBridge::GetStatic(_className, fieldName),
                                           _className + "." + fieldName);
    }

private:
    std::string _className;
};

}  // namespace Engine
