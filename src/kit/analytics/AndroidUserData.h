#pragma once
// The native device facts through the Android class
// "com.duvevaraz.analytics.AndroidUserData", constructed once with the current
// activity. A call the phone refuses (no such class or method, a result of
// another type) is logged as an error and answers empty, 0 or false: a device
// record with a gap is still sent.
#include <optional>

#include "engine/device/AndroidJavaObject.h"
#include "kit/analytics/INativeUserData.h"

namespace OrvantSDK {

class AndroidUserData : public INativeUserData {
public:
    static constexpr const char* NativeClass = "com.duvevaraz.analytics.AndroidUserData";
    static constexpr const char* ActivityClass = "com.jolvo.engine.EngineActivity";

    AndroidUserData();

    std::string BrandName() override { return Get<std::string>("getBrandName"); }
    std::string ManufacturerName() override { return Get<std::string>("getManufacturerName"); }
    std::string ApiVersion() override { return Get<std::string>("getApiVersion"); }
    std::string CpuNameSource() override { return Get<std::string>("getCPUNameSource"); }
    std::string CpuName() override { return Get<std::string>("getCPUName"); }
    std::string CpuVendor() override { return Get<std::string>("getCPUVendor"); }
    int MinCpuFrequency() override { return Get<int>("getMinCPUFrequency"); }
    int MaxCpuFrequency() override { return Get<int>("getMaxCPUFrequency"); }
    uint64_t RamFreeSize() override { return Size("getRamFreeSize"); }
    uint64_t MainStorageFreeSize() override { return Size("getStorageFreeSize"); }
    uint64_t MainStorageTotalSize() override { return Size("getStorageTotalSize"); }
    uint64_t ExtendedStorageFreeSize() override { return Size("getExtendedStorageFreeSize"); }
    uint64_t ExtendedStorageTotalSize() override { return Size("getExtendedStorageTotalSize"); }
    std::string ConnectionCarrierName() override { return Get<std::string>("getCarrierName"); }
    std::string TimeZoneId() override { return Get<std::string>("getTimeZoneId"); }
    bool IsRooted() override { return Get<bool>("getIsRooted"); }
    bool IsEmulator(const std::string& gpuName) override { return Get<bool>("getIsEmulator", gpuName); }
    bool IsHeadphonesPlugged() override { return Get<bool>("isHeadphonesConnected"); }

private:
    template <class R, class... A>
    R Get(const char* method, A&&... args) {
        try {
            if (_native) return _native->Call<R>(method, std::forward<A>(args)...);
        } catch (const Engine::AndroidJavaException& e) {
            Failed(method, e.what());
        }
        return R{};
    }
    // A Java long; a negative answer counts as 0.
    uint64_t Size(const char* method) {
        long long v = Get<long long>(method);
        return v > 0 ? uint64_t(v) : 0;
    }
    void Failed(const char* method, const char* what);

    std::optional<Engine::AndroidJavaObject> _native;
};

}  // namespace OrvantSDK
