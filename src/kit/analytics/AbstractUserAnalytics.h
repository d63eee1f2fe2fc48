#pragma once
// A back-end's user receiver: "application_start" with the device record's
// parameters, and "app_fg" with "time_in_bg", the seconds since the last
// background (universal time, two decimals, halves to even; from the zero date
// when no background came first). A background sends nothing; the start-up and
// consent operations do nothing unless a back-end overrides them.
#include <memory>

#include "engine/core/DateTime.h"
#include "kit/analytics/IAnalytics.h"
#include "kit/analytics/IAnalyticsUser.h"

namespace OrvantSDK {

class AbstractUserAnalytics : public IAnalyticsUser {
public:
    static constexpr const char* UserInfoEventName = "application_start";
    static constexpr const char* AppForegroundEventName = "app_fg";
    static constexpr const char* TimeInBackgroundParameter = "time_in_bg";

    explicit AbstractUserAnalytics(std::shared_ptr<IAnalytics> analytics) : analytics(std::move(analytics)) {}

    void SendUserInfo(const IUserAnalyticsInfo& info, const PropertyMap& properties) override;
    void SendAppBackground() override;
    void SendAppForeground() override;
    void SendOrvantSdkInited(const IOrvantInitInfo&) override {}
    void SendCmpClosed(const ICmpInfo&) override {}
    void SendTryShowUpdateCmp(int) override {}

protected:
    std::shared_ptr<IAnalytics> analytics;

private:
    Engine::DateTime _backgroundTimestamp;
};

}  // namespace OrvantSDK
