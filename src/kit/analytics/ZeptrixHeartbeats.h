#pragma once
// Zeptrix's heartbeat listener: "heartbeat" with d, tt, tnt, tog, ta, tc, so, bl,
// bs, then vc, vg, vs and va (the current values, incomes, expenses and game
// actions), each of these four only when it is not empty.
#include <memory>

#include "kit/analytics/IAnalytics.h"
#include "kit/analytics/IAnalyticsHeartbeats.h"

namespace OrvantSDK {

class ZeptrixHeartbeats : public IAnalyticsHeartbeats {
public:
    explicit ZeptrixHeartbeats(std::shared_ptr<IAnalytics> analytics) : _analytics(std::move(analytics)) {}
    void SendHeartbeat(const IHeartbeatData& data) override;

private:
    std::shared_ptr<IAnalytics> _analytics;
};

}  // namespace OrvantSDK
