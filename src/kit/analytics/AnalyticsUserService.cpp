/*
 * Passes each user event and each conversion result on to the receivers registered for it. Events
 * arrive by direct calls or through subscriptions to the init observer, the app state and the
 * conversion sources, and both ways end in a loop over a copy of the receiver list.
 * ResolveDependencies has to run before SendUserInfo, which sends nothing while there is no device
 * record. The subscribed callbacks hold a bare this, so Dispose must end them before the object
 * goes.
 */
#include "kit/analytics/AnalyticsUserService.h"

#include <algorithm>

#include "engine/device/SystemInfo.h"
#include "kit/core/AppState.h"
#include "kit/core/EnumerationsUtility.h"
#include "kit/core/GeneralUtility.h"
#include "kit/core/IInitObserver.h"
#include "kit/core/IServiceLocator.h"
#include "kit/core/Orvant.h"
#include "kit/core/PrivacyPolicySettings.h"

namespace OrvantSDK {
namespace {
// True only when the item was newly added; null and an item already listed are refused. Items are
// compared by pointer, so two separate objects of the same class both get in.
template <class T>
bool AddOnce(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    if (!item || std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
}
// Sizes keep their full 64 bits on the way to text: 50000000000 bytes of free storage would not
// fit a 32-bit int.
std::string Decimal(uint64_t v) {
    return std::to_string(v);
}
std::string Decimal(int v) {
    return std::to_string(v);
}
}  // namespace

AnalyticsUserService::AnalyticsUserService() {
    if (auto observer = Orvant::ServiceLocator().Resolve<IInitObserver>())
        _initDataReady = observer->OnInitDataReady().Subscribe(
            [this](const IOrvantInitInfo& info) { SendOrvantSdkInited(info); });
}

void AnalyticsUserService::ResolveDependencies(IServiceLocator& serviceLocator) {
    // Each call adds a further pair of app-state subscriptions, so a second call without Dispose
    // in between would double the background and foreground events.
    _userAnalyticsInfo = serviceLocator.Resolve<IUserAnalyticsInfo>();
    _subscriptions += AppState::SubscribeOnForeground([this] { SendAppForeground(); });
    _subscriptions += AppState::SubscribeOnBackground([this] { SendAppBackground(); });
}

void AnalyticsUserService::Dispose() {
    // The callbacks are cut off before the lists they walk are emptied. The destructor repeats all
    // this after an explicit call, so each step must also work on empty state.
    _subscriptions.Clear();
    _initDataReady = Engine::Subscription();
    _analyticsUsers.clear();
    _analyticsConversion.clear();
    _conversionSources.clear();
}

void AnalyticsUserService::AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> receiver) {
    AddOnce(_analyticsUsers, receiver);
}

void AnalyticsUserService::AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> receiver) {
    AddOnce(_analyticsConversion, receiver);
}

void AnalyticsUserService::RegisterConversionSource(std::shared_ptr<IConversionSource> source) {
    // Leaving here for a known source keeps it at one subscription; a second would deliver its
    // data twice.
    if (!AddOnce(_conversionSources, source)) return;
    _subscriptions += source->OnConversionDataReceived().Subscribe(
        [this](IConversionSource* s, const PropertyMap& data) { OnConversionDataReceived(s, data); });
}

void AnalyticsUserService::OnConversionDataReceived(IConversionSource* source, const PropertyMap& data) {
    std::string serviceName = source ? source->ServiceName() : std::string();
    // The copy keeps the loop valid and its receivers alive if one of them registers another or
    // disposes the service during the call.
    auto receivers = _analyticsConversion;
    for (auto& r : receivers) r->SendConversion(serviceName, data);
}

PropertyMap AnalyticsUserService::UserInfoProperties() {
    PropertyMap p;
    if (!_userAnalyticsInfo) return p;
    const IUserAnalyticsInfo& i = *_userAnalyticsInfo;
    p.Set("brand", i.BrandName());
    p.Set("manufacturer", i.ManufacturerName());
    p.Set("model", i.ModelName());
    p.Set("os", i.OperatingSystem());
    p.Set("api", i.ApiVersion());
    p.Set("battery_level", GeneralUtility::ToStringInvariant(i.BatteryLevel(), 2, true));
    p.Set("battery_status", Engine::BatteryStatusName(i.BatteryStatus()));
    p.Set("is_rooted", i.IsRooted());
    p.Set("is_emulator", i.IsEmulator());
    p.Set("gpu_name", i.GpuName());
    p.Set("gpu_vendor", i.GpuVendor());
    p.Set("graphics_api", i.GraphicsApiVersion());
    // Sent as text, while is_rooted and is_emulator go in as booleans.
    p.Set("gpu_is_multithreaded", i.IsGpuMultiThreaded() ? "True" : "False");
    p.Set("gpu_size", Decimal(i.GpuSize()));
    if (std::string source = i.CpuNameSource(); !source.empty()) p.Set("cpu_info", source);
    p.Set("cpu_name", i.CpuName());
    p.Set("cpu_type", i.CpuType());
    p.Set("cpu_vendor", i.CpuVendor());
    p.Set("cpu_cores", Decimal(i.CpuCores()));
    // A frequency below 1 is left out, not sent as 0: with a minimum of 0 and a maximum of 2304000
    // only cpu_frequency_max appears.
    if (int max = i.MaxCpuFrequency(); max >= 1) p.Set("cpu_frequency_max", Decimal(max));
    if (int min = i.MinCpuFrequency(); min >= 1) p.Set("cpu_frequency_min", Decimal(min));
    p.Set("ram_free", Decimal(i.RamFreeSize()));
    p.Set("ram_total", Decimal(i.RamTotalSize()));
    p.Set("screen_orientation", EnumerationsUtility::GetName(i.ScreenOrientation()));
    p.Set("dpi", GeneralUtility::ToStringInvariant(i.ScreenDpi(), 0, true));
    p.Set("screen_width", Decimal(i.ScreenWidth()));
    p.Set("screen_height", Decimal(i.ScreenHeight()));
    p.Set("brightness", GeneralUtility::ToStringInvariant(i.Brightness(), 2, true));
    p.Set("storage_main_free", Decimal(i.MainStorageFreeSize()));
    p.Set("storage_main_total", Decimal(i.MainStorageTotalSize()));
    p.Set("storage_sd_free", Decimal(i.ExtendedStorageFreeSize()));
    p.Set("storage_sd_total", Decimal(i.ExtendedStorageTotalSize()));
    p.Set("locale", i.Locale());
    p.Set("time", i.CurrentTime().ToString(DateTimeFormat));
    p.Set("time_zone", i.TimeZone());
    p.Set("conn_carrier", i.ConnectionCarrierName());
    p.Set("conn_type", EnumerationsUtility::GetName(i.NetworkReachability()));
    p.Set("headphones_plugged", i.IsHeadphonesPlugged());
    // Looked up on each call, so switching the consent form on affects the next event.
    auto privacy = Orvant::ServiceLocator().Resolve<PrivacyPolicySettings>();
    if (privacy && privacy->UseAdMobConsentForm())
        p.Set("is_gdpr_zone", int32_t(i.IsGdprZone().value_or(-1)));
    return p;
}

void AnalyticsUserService::SendUserInfo() {
    if (!_userAnalyticsInfo) return;
    // Built once before the loop, so the receivers all get the same values, the time included.
    PropertyMap properties = UserInfoProperties();
    ForEachUser([&](IAnalyticsUser& u) { u.SendUserInfo(*_userAnalyticsInfo, properties); });
}

void AnalyticsUserService::SendAppBackground() {
    ForEachUser([](IAnalyticsUser& u) { u.SendAppBackground(); });
}

void AnalyticsUserService::SendAppForeground() {
    ForEachUser([](IAnalyticsUser& u) { u.SendAppForeground(); });
}

void AnalyticsUserService::SendOrvantSdkInited(const IOrvantInitInfo& info) {
    ForEachUser([&](IAnalyticsUser& u) { u.SendOrvantSdkInited(info); });
}

void AnalyticsUserService::SendCmpClosed(const ICmpInfo& info) {
    ForEachUser([&](IAnalyticsUser& u) { u.SendCmpClosed(info); });
}

void AnalyticsUserService::SendTryShowUpdateCmp(int formNumber) {
    ForEachUser([&](IAnalyticsUser& u) { u.SendTryShowUpdateCmp(formNumber); });
}

}  // namespace OrvantSDK
