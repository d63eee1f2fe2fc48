#pragma once
// One argument or result of a call across the bridge to the phone's Android
// classes: nothing (void), a bool, an int, a long, a float, a double, a text, a
// callback proxy or a Java object (an activity, the application).
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

class AndroidJavaProxy;
class AndroidNativeObject;
using AndroidObject = std::shared_ptr<AndroidNativeObject>;

using AndroidValue = std::variant<std::monostate, bool, int, long long, float, double, std::string,
                                  AndroidJavaProxy*, AndroidObject>;
using AndroidArgs = std::vector<AndroidValue>;

// Argument conversion for the call templates: texts as std::string, proxies by their base pointer.
inline AndroidValue ToAndroidValue(const char* text) {
    return AndroidValue(std::string(text));
}
inline AndroidValue ToAndroidValue(std::string text) {
    return AndroidValue(std::move(text));
}
inline AndroidValue ToAndroidValue(AndroidJavaProxy* proxy) {
    return AndroidValue(proxy);
}
inline AndroidValue ToAndroidValue(AndroidObject object) {
    return AndroidValue(std::move(object));
}
inline AndroidValue ToAndroidValue(bool v) {
    return AndroidValue(v);
}
inline AndroidValue ToAndroidValue(int v) {
    return AndroidValue(v);
}
inline AndroidValue ToAndroidValue(long long v) {
    return AndroidValue(v);
}
inline AndroidValue ToAndroidValue(float v) {
    return AndroidValue(v);
}
inline AndroidValue ToAndroidValue(double v) {
    return AndroidValue(v);
}

}  // namespace Engine
