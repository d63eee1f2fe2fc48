/*
 * Keeps a snapshot of the profile's window insets that the four getters read. A change of profile
 * is not seen until "UpdateWindowInsets" is called again, so callers update first and read
 * afterwards.
 */
#include "engine/device/NativeScreenUtility.h"

#include "engine/device/DeviceProfile.h"

namespace Engine {
namespace {
struct Insets {
    int top = 0, right = 0, bottom = 0, left = 0;
};
Insets& Read() {
    static Insets insets;
    return insets;
}
}  // namespace

AndroidNativeClass NativeScreenUtility::Describe() {
    AndroidNativeClass c;
    c.staticMethods["UpdateWindowInsets"] = [](const AndroidArgs&) -> AndroidValue {
        const auto& p = DeviceProfile::Current();
        // The values are matched by position, so their order must stay that of the struct: top,
        // right, bottom, left.
        Read() = Insets{p.InsetTop(), p.InsetRight(), p.InsetBottom(), p.InsetLeft()};
        return {};
    };
    c.staticMethods["GetWindowInsetTop"] = [](const AndroidArgs&) -> AndroidValue { return Read().top; };
    c.staticMethods["GetWindowInsetRight"] = [](const AndroidArgs&) -> AndroidValue { return Read().right; };
    c.staticMethods["GetWindowInsetBottom"] = [](const AndroidArgs&) -> AndroidValue {
        return Read().bottom;
    };
    c.staticMethods["GetWindowInsetLeft"] = [](const AndroidArgs&) -> AndroidValue { return Read().left; };
    return c;
}

void NativeScreenUtility::Reset() {
    Read() = Insets{};
}

}  // namespace Engine
