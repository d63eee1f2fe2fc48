#pragma once
// A back-end's user receiver: "application_start" with the device record's
// parameters, and "app_fg" with "time_in_bg", the seconds between the last
// background and this foreground (two decimals, halves to even). Both moments
// are the app-state changes' own times (AppState::EventTime: when the phone
// reported them, on the monotonic clock), so neither a late delivery nor a
// change of the phone's clock skews the figure. A background sends nothing; a
// foreground without a background before it sends nothing either (there is no
// time to measure). The start-up and consent operations do nothing unless a
// back-end overrides them.
#include <memory>
#include <optional>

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
    // Seconds since start-up of the last background; none before the first.
    std::optional<double> _backgroundTimestamp;
};

}  // namespace OrvantSDK
