#pragma once
// The fan-out of user events and conversion data.
#include <memory>

#include "kit/analytics/IAnalyticsConversion.h"
#include "kit/analytics/IAnalyticsUser.h"
#include "kit/analytics/IConversionSource.h"

namespace OrvantSDK {

class IAnalyticsUserService {
public:
    virtual ~IAnalyticsUserService() = default;
    virtual std::shared_ptr<IUserAnalyticsInfo> UserAnalyticsInfo() = 0;
    virtual void AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> receiver) = 0;
    // Sends the device record to every user receiver.
    virtual void SendUserInfo() = 0;
    virtual void SendOrvantSdkInited(const IOrvantInitInfo& info) = 0;
    virtual void SendCmpClosed(const ICmpInfo& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
    virtual void AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> receiver) = 0;
    virtual void RegisterConversionSource(std::shared_ptr<IConversionSource> source) = 0;
};

}  // namespace OrvantSDK
