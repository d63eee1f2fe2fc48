#include "kit/analytics/AnalyticsUserService.h"

#include <algorithm>

#include "kit/core/IServiceLocator.h"

namespace OrvantSDK {
namespace {
template <class T>
bool AddOnce(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    if (!item || std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
}
}  // namespace

void AnalyticsUserService::ResolveDependencies(IServiceLocator& serviceLocator) {
    _userAnalyticsInfo = serviceLocator.Resolve<IUserAnalyticsInfo>();
}

void AnalyticsUserService::AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> receiver) {
    AddOnce(_analyticsUsers, receiver);
}

void AnalyticsUserService::AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> receiver) {
    AddOnce(_analyticsConversion, receiver);
}

void AnalyticsUserService::RegisterConversionSource(std::shared_ptr<IConversionSource> source) {
    if (!AddOnce(_conversionSources, source)) return;
    _subscriptions += source->OnConversionDataReceived().Subscribe(
        [this](IConversionSource* s, const PropertyMap& data) { OnConversionDataReceived(s, data); });
}

void AnalyticsUserService::OnConversionDataReceived(IConversionSource* source, const PropertyMap& data) {
    std::string serviceName = source ? source->ServiceName() : std::string();
    auto receivers = _analyticsConversion;
    for (auto& r : receivers) r->SendConversion(serviceName, data);
}

PropertyMap AnalyticsUserService::UserInfoProperties() {
    return {};
}

void AnalyticsUserService::SendUserInfo() {
    if (!_userAnalyticsInfo) return;
    PropertyMap properties = UserInfoProperties();
    ForEachUser([&](IAnalyticsUser& u) { u.SendUserInfo(*_userAnalyticsInfo, properties); });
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
