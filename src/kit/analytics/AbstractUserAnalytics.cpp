#include "kit/analytics/AbstractUserAnalytics.h"

#include "engine/core/Clock.h"
#include "kit/core/GeneralUtility.h"

namespace OrvantSDK {

void AbstractUserAnalytics::SendUserInfo(const IUserAnalyticsInfo& info, const PropertyMap& properties) {
    (void)info;
    if (analytics) analytics->SendEvent(UserInfoEventName, &properties);
}

void AbstractUserAnalytics::SendAppBackground() {
    _backgroundTimestamp = Engine::Clock::UtcNow();
}

void AbstractUserAnalytics::SendAppForeground() {
    double seconds = Engine::Clock::UtcNow().ToUnixSeconds() - _backgroundTimestamp.ToUnixSeconds();
    PropertyMap p{{TimeInBackgroundParameter, GeneralUtility::RoundToDecimal(seconds, 2)}};
    if (analytics) analytics->SendEvent(AppForegroundEventName, &p);
}

}  // namespace OrvantSDK
