/*
 * Reports facts about the device by method name, all taken from SystemInfo. The object holds no
 * state of its own, so each call reads the facts anew.
 */
#include "engine/device/NativeUserData.h"

#include <limits>

#include "engine/device/AndroidJavaException.h"
#include "engine/device/SystemInfo.h"

namespace Engine {
namespace {
// A Java long is signed: sizes beyond it are reported as its maximum.
AndroidValue Long(uint64_t v) {
    // The limit is 2^63 - 1. A size of 2^63 is cut to that; cast directly it would come out
    // negative.
    constexpr auto max = uint64_t(std::numeric_limits<long long>::max());
    return static_cast<long long>(v > max ? max : v);
}
}  // namespace

AndroidNativeClass NativeUserData::Describe() {
    AndroidNativeClass c;
    c.construct = [](const AndroidArgs& args) -> std::unique_ptr<AndroidNativeObject> {
        // The activity must be given and not be null, but it is only checked: the new object does
        // not keep it.
        if (args.size() != 1 || !std::holds_alternative<AndroidObject>(args[0]) ||
            !std::get<AndroidObject>(args[0]))
            throw AndroidJavaException(std::string(CLASS_NAME) + ": the constructor takes the activity");
        return std::make_unique<NativeUserData>();
    };
    return c;
}

AndroidValue NativeUserData::Call(const std::string& methodName, const AndroidArgs& args) {
    const auto& f = SystemInfo::Facts();
    if (methodName == "getIsEmulator") {
        // The device name is demanded but has no effect on the answer, which is the emulator flag
        // from the facts.
        if (args.size() != 1 || !std::holds_alternative<std::string>(args[0]))
            throw AndroidJavaException(std::string(CLASS_NAME) +
                                       ".getIsEmulator: argument 0 must be the graphics device name");
        return f.emulator;
    }
    // This stands before the names are compared, so an unknown method called with arguments gets
    // this message and not the NoSuchMethodError at the end.
    if (!args.empty())
        throw AndroidJavaException(std::string(CLASS_NAME) + "." + methodName + " takes no argument");
    if (methodName == "getBrandName") return f.brand;
    if (methodName == "getManufacturerName") return f.manufacturer;
    if (methodName == "getApiVersion") return f.apiVersion;
    if (methodName == "getCPUNameSource") return f.cpuNameSource;
    if (methodName == "getCPUName") return f.cpuName;
    if (methodName == "getCPUVendor") return f.cpuVendor;
    if (methodName == "getMinCPUFrequency") return f.cpuFrequencyMin;
    if (methodName == "getMaxCPUFrequency") return f.cpuFrequencyMax;
    // The sizes go through Long so that the caller receives a signed Java long, limited to its
    // maximum.
    if (methodName == "getRamFreeSize") return Long(f.ramFree);
    if (methodName == "getStorageFreeSize") return Long(f.storageFree);
    if (methodName == "getStorageTotalSize") return Long(f.storageTotal);
    if (methodName == "getExtendedStorageFreeSize") return Long(f.sdFree);
    if (methodName == "getExtendedStorageTotalSize") return Long(f.sdTotal);
    if (methodName == "getCarrierName") return f.carrier;
    if (methodName == "getTimeZoneId") return f.timeZone;
    if (methodName == "getIsRooted") return f.rooted;
    if (methodName == "isHeadphonesConnected") return f.headphones;
    throw AndroidJavaException("java.lang.NoSuchMethodError: " + std::string(CLASS_NAME) + "." + methodName);
}

}  // namespace Engine
