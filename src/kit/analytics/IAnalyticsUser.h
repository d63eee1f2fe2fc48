#pragma once
// A receiver of user events: the device record, background and foreground, the kit's
// start-up timings and the consent forms.
#include "kit/analytics/IUserAnalyticsInfo.h"
#include "kit/analytics/PropertyMap.h"
#include "kit/core/IOrvantInitInfo.h"

namespace OrvantSDK {

class ICmpInfo;

class IAnalyticsUser {
public:
    virtual ~IAnalyticsUser() = default;
    virtual void SendUserInfo(const IUserAnalyticsInfo& info, const PropertyMap& properties) = 0;
    virtual void SendAppBackground() = 0;
    virtual void SendAppForeground() = 0;
    virtual void SendOrvantSdkInited(const IOrvantInitInfo& info) = 0;
    // One closed consent form.
    virtual void SendCmpClosed(const ICmpInfo& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
};

}  // namespace OrvantSDK
