#pragma once
// The fan-out of user events and conversion data to the registered user and
// conversion receivers, in registration order (no receiver twice). Made by the
// locator: at creation it forwards the kit's start-up timings from the start-up
// observer (when bound); ResolveDependencies takes the device record and follows
// the app state (background, foreground). SendUserInfo builds the
// "application_start" parameters from the device record (UserInfoProperties).
// Dispose (also on destruction) drops the subscriptions and every receiver and
// source.
#include <memory>
#include <vector>

#include "kit/analytics/IAnalyticsUserService.h"
#include "kit/core/IResolvable.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class AnalyticsUserService : public IAnalyticsUserService, public IResolvable {
public:
    using ServiceBases = ServiceBaseList<IAnalyticsUserService, IResolvable>;
    static constexpr const char* DateTimeFormat = "yyyy'-'MM'-'dd HH':'mm':'ss";

    AnalyticsUserService();
    ~AnalyticsUserService() override { Dispose(); }
    void Dispose();

    void ResolveDependencies(IServiceLocator& serviceLocator) override;

    std::shared_ptr<IUserAnalyticsInfo> UserAnalyticsInfo() override { return _userAnalyticsInfo; }
    void AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> receiver) override;
    void SendUserInfo() override;
    void SendOrvantSdkInited(const IOrvantInitInfo& info) override;
    void SendCmpClosed(const ICmpInfo& info) override;
    void SendTryShowUpdateCmp(int formNumber) override;
    void AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> receiver) override;
    void RegisterConversionSource(std::shared_ptr<IConversionSource> source) override;

    // The parameters of the device record, in event order.
    virtual PropertyMap UserInfoProperties();
    void SendAppBackground();
    void SendAppForeground();

    const std::vector<std::shared_ptr<IAnalyticsUser>>& Users() const { return _analyticsUsers; }
    const std::vector<std::shared_ptr<IAnalyticsConversion>>& Conversions() const {
        return _analyticsConversion;
    }

private:
    void OnConversionDataReceived(IConversionSource* source, const PropertyMap& data);
    template <class F>
    void ForEachUser(F call) {
        auto users = _analyticsUsers;
        for (auto& u : users) call(*u);
    }

    std::shared_ptr<IUserAnalyticsInfo> _userAnalyticsInfo;
    std::vector<std::shared_ptr<IAnalyticsUser>> _analyticsUsers;
    std::vector<std::shared_ptr<IAnalyticsConversion>> _analyticsConversion;
    std::vector<std::shared_ptr<IConversionSource>> _conversionSources;
    Engine::Subscriptions _subscriptions;
    Engine::Subscription _initDataReady;
};

}  // namespace OrvantSDK
