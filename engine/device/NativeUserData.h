#pragma once
// The publisher's native class "com.duvevaraz.analytics.AndroidUserData",
// constructed with the current activity; its methods take no argument (except
// "getIsEmulator", which takes the graphics device's name) and answer from
// SystemInfo::Facts():
//   getBrandName, getManufacturerName, getApiVersion, getCPUNameSource, getCPUName,
//   getCPUVendor, getTimeZoneId, getCarrierName -> text
//   getMinCPUFrequency, getMaxCPUFrequency -> int
//   getRamFreeSize, getStorageFreeSize, getStorageTotalSize, getExtendedStorageFreeSize,
//   getExtendedStorageTotalSize -> long (bytes)
//   getIsRooted, getIsEmulator(gpuName), isHeadphonesConnected -> bool
#include "engine/device/AndroidBridge.h"

namespace Engine {

class NativeUserData : public AndroidNativeObject {
public:
    static constexpr const char* CLASS_NAME = "com.duvevaraz.analytics.AndroidUserData";
    static AndroidNativeClass Describe();

    AndroidValue Call(const std::string& methodName, const AndroidArgs& args) override;
};

}  // namespace Engine
