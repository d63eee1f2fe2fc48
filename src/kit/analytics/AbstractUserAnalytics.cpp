/*
 * Sends the user events and times stays in the background: SendAppBackground stores the moment
 * that SendAppForeground subtracts from its own.
 */
#include "kit/analytics/AbstractUserAnalytics.h"

#include "kit/core/AppState.h"
#include "kit/core/GeneralUtility.h"

namespace OrvantSDK {

void AbstractUserAnalytics::SendUserInfo(const IUserAnalyticsInfo& info, const PropertyMap& properties) {
    (void)info;
    if (analytics) analytics->SendEvent(UserInfoEventName, &properties);
}

void AbstractUserAnalytics::SendAppBackground() {
    _backgroundTimestamp = AppState::EventTime();
}

void AbstractUserAnalytics::SendAppForeground() {
    if (!_backgroundTimestamp) return;
    double seconds = AppState::EventTime() - *_backgroundTimestamp;
    // Keeps a negative duration from being sent; 100 to 112.5 gives 12.5, 100 to 99 gives 0.
    if (seconds < 0) seconds = 0;
    PropertyMap p{{TimeInBackgroundParameter, GeneralUtility::RoundToDecimal(seconds, 2)}};
    if (analytics) analytics->SendEvent(AppForegroundEventName, &p);
}

}  // namespace OrvantSDK
