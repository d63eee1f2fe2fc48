/*
 * Copies one heartbeat's readings into a property map under short keys and sends it as a single
 * event, keeping nothing between heartbeats.
 */
#include "kit/analytics/ZeptrixHeartbeats.h"

#include "kit/analytics/IHeartbeatData.h"
#include "kit/analytics/ZeptrixConstants.h"

namespace OrvantSDK {

void ZeptrixHeartbeats::SendHeartbeat(const IHeartbeatData& data) {
    using C = ZeptrixConstants;
    PropertyMap p;
    p.Set(C::Distance, data.Distance())
        .Set(C::TouchTime, data.TouchTime())
        .Set(C::NonTouchTime, data.NonTouchTime())
        .Set(C::NonGameTime, data.NonGameTime())
        .Set(C::AllTime, data.AllTime())
        .Set(C::TouchCount, int32_t(data.TouchCount()))
        .Set(C::ScreenOrientation, data.ScreenOrientation())
        .Set(C::BatteryLevel, data.BatteryLevel())
        .Set(C::BatteryStatus, data.BatteryStatus());
    // Adds a nested map only if it has entries, so an absent key means there was nothing to
    // report.
    auto nested = [&](const char* key, const PropertyMap& map) {
        if (!map.empty()) p.Set(key, map);
    };
    nested(C::CurrentValues, data.CurrentValues());
    nested(C::IncomeValues, data.IncomeValues());
    nested(C::ExpensesValues, data.ExpensesValues());
    nested(C::GameSpecificActions, data.GameSpecificActions());
    // Without analytics the map is still built, then dropped. The pointer refers to a local, so it
    // is valid only until this method returns.
    if (_analytics) _analytics->SendEvent(C::Heartbeat, &p);
}

}  // namespace OrvantSDK
