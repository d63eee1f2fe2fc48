#pragma once
// The device record (bound in the kit's locator, created once when the analytics
// module's hook runs). Platform facts come from the engine (SystemInfo, Screen,
// Application, the clock), native ones from INativeUserData (AndroidUserData
// unless a test hands in another), the GDPR flag from the kit's app utility.
// Every value is read when asked, except the free memory, read at creation.
#include <memory>

#include "kit/analytics/INativeUserData.h"
#include "kit/analytics/IUserAnalyticsInfo.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class UserAnalyticsInfo : public IUserAnalyticsInfo {
public:
    using ServiceBases = ServiceBaseList<IUserAnalyticsInfo>;
    static constexpr const char* GdprAppliesKey = "IABTCF_gdprApplies";

    explicit UserAnalyticsInfo(std::shared_ptr<INativeUserData> nativeUserData = nullptr);

    std::string BrandName() const override { return _nativeUserData->BrandName(); }
    std::string ManufacturerName() const override { return _nativeUserData->ManufacturerName(); }
    std::string ApiVersion() const override { return _nativeUserData->ApiVersion(); }
    std::string ModelName() const override;
    std::string OperatingSystem() const override;
    float BatteryLevel() const override;
    Engine::BatteryStatus BatteryStatus() const override;
    bool IsRooted() const override { return _nativeUserData->IsRooted(); }
    bool IsEmulator() const override { return _nativeUserData->IsEmulator(GpuName()); }

    std::string GpuName() const override;
    std::string GpuVendor() const override;
    std::string GraphicsApiVersion() const override;
    bool IsGpuMultiThreaded() const override;
    int GpuSize() const override;

    std::string CpuNameSource() const override { return _nativeUserData->CpuNameSource(); }
    std::string CpuName() const override { return _nativeUserData->CpuName(); }
    std::string CpuType() const override;
    std::string CpuVendor() const override { return _nativeUserData->CpuVendor(); }
    int CpuCores() const override;
    int MaxCpuFrequency() const override { return _nativeUserData->MaxCpuFrequency(); }
    int MinCpuFrequency() const override { return _nativeUserData->MinCpuFrequency(); }

    uint64_t RamFreeSize() const override { return _ramFreeSize; }
    // The platform's system memory in megabytes times 1048576.
    uint64_t RamTotalSize() const override;

    Engine::ScreenOrientation ScreenOrientation() const override;
    float ScreenDpi() const override;
    float Brightness() const override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;

    uint64_t MainStorageFreeSize() const override { return _nativeUserData->MainStorageFreeSize(); }
    uint64_t MainStorageTotalSize() const override { return _nativeUserData->MainStorageTotalSize(); }
    uint64_t ExtendedStorageFreeSize() const override { return _nativeUserData->ExtendedStorageFreeSize(); }
    uint64_t ExtendedStorageTotalSize() const override { return _nativeUserData->ExtendedStorageTotalSize(); }

    std::string Locale() const override;
    Engine::DateTime CurrentTime() const override;
    std::string TimeZone() const override { return _nativeUserData->TimeZoneId(); }

    std::string ConnectionCarrierName() const override { return _nativeUserData->ConnectionCarrierName(); }
    Engine::NetworkReachability NetworkReachability() const override;

    bool IsHeadphonesPlugged() const override { return _nativeUserData->IsHeadphonesPlugged(); }
    std::optional<int> IsGdprZone() const override;

private:
    std::shared_ptr<INativeUserData> _nativeUserData;
    uint64_t _ramFreeSize = 0;
};

}  // namespace OrvantSDK
