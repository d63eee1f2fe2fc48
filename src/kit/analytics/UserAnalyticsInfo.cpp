/*
 * Answers device queries by forwarding them to the engine's static calls, so two calls may give
 * different answers as the device changes. The object itself holds just the native data source and
 * the free memory figure, both set in the constructor. Two answers are more than a forward:
 * RamTotalSize converts units, and IsGdprZone chooses where to ask and turns a marker value into
 * an empty result.
 */
#include "kit/analytics/UserAnalyticsInfo.h"

#include "engine/core/Clock.h"
#include "engine/device/SystemInfo.h"
#include "kit/analytics/AndroidUserData.h"
#include "kit/core/AppUtility.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

// A null argument is replaced here, so the getters can use _nativeUserData without a check.
// Members are initialized in the order of their declaration, so _nativeUserData must stay declared
// before _ramFreeSize, which is read through it.
UserAnalyticsInfo::UserAnalyticsInfo(std::shared_ptr<INativeUserData> nativeUserData)
    : _nativeUserData(nativeUserData ? std::move(nativeUserData) : std::make_shared<AndroidUserData>()),
      _ramFreeSize(_nativeUserData->RamFreeSize()) {}

std::string UserAnalyticsInfo::ModelName() const {
    return Engine::SystemInfo::DeviceModel();
}
std::string UserAnalyticsInfo::OperatingSystem() const {
    return Engine::SystemInfo::OperatingSystem();
}
float UserAnalyticsInfo::BatteryLevel() const {
    return Engine::SystemInfo::BatteryLevel();
}
Engine::BatteryStatus UserAnalyticsInfo::BatteryStatus() const {
    return Engine::SystemInfo::BatteryStatus();
}
std::string UserAnalyticsInfo::GpuName() const {
    return Engine::SystemInfo::GraphicsDeviceName();
}
std::string UserAnalyticsInfo::GpuVendor() const {
    return Engine::SystemInfo::GraphicsDeviceVendor();
}
std::string UserAnalyticsInfo::GraphicsApiVersion() const {
    return Engine::SystemInfo::GraphicsDeviceVersion();
}
bool UserAnalyticsInfo::IsGpuMultiThreaded() const {
    return Engine::SystemInfo::GraphicsMultiThreaded();
}
// Passes the engine's number on unscaled, unlike RamTotalSize.
int UserAnalyticsInfo::GpuSize() const {
    return Engine::SystemInfo::GraphicsMemorySize();
}
std::string UserAnalyticsInfo::CpuType() const {
    return Engine::SystemInfo::ProcessorType();
}
int UserAnalyticsInfo::CpuCores() const {
    return Engine::SystemInfo::ProcessorCount();
}
uint64_t UserAnalyticsInfo::RamTotalSize() const {
    int megabytes = Engine::SystemInfo::SystemMemorySize();
    // Widens before multiplying: 4096 megabytes are 4294967296 bytes, one more than 32 bits can
    // hold. Zero or a negative size gives 0, as a negative number cast to unsigned would become
    // huge.
    return megabytes > 0 ? uint64_t(megabytes) * 1048576ull : 0;
}
Engine::ScreenOrientation UserAnalyticsInfo::ScreenOrientation() const {
    return Engine::Screen::Orientation();
}
float UserAnalyticsInfo::ScreenDpi() const {
    return Engine::Screen::Dpi();
}
float UserAnalyticsInfo::Brightness() const {
    return Engine::SystemInfo::ScreenBrightness();
}
int UserAnalyticsInfo::ScreenWidth() const {
    return Engine::Screen::Width();
}
int UserAnalyticsInfo::ScreenHeight() const {
    return Engine::Screen::Height();
}
std::string UserAnalyticsInfo::Locale() const {
    return Engine::SystemInfo::CultureName();
}
Engine::DateTime UserAnalyticsInfo::CurrentTime() const {
    return Engine::Clock::Now();
}
Engine::NetworkReachability UserAnalyticsInfo::NetworkReachability() const {
    return Engine::Application::InternetReachability();
}

std::optional<int> UserAnalyticsInfo::IsGdprZone() const {
    // The kit object binds the app utility; before it exists the platform is asked directly.
    auto utility = Orvant::ServiceLocator().Resolve<AppUtility>();
    // This temporary utility is not put in the locator, so later calls look there again and pick
    // up the bound one once it exists.
    if (!utility) utility = std::make_shared<AppUtility>();
    int value = utility->GetCachedIntValue(GdprAppliesKey);
    // -1 means no answer. A 0 is returned as a real value, so callers must test whether the
    // optional is filled apart from what it holds.
    if (value == -1) return std::nullopt;
    return value;
}

}  // namespace OrvantSDK
