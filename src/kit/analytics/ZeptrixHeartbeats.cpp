#include "kit/analytics/ZeptrixHeartbeats.h"

#include "kit/analytics/IHeartbeatData.h"
#include "kit/analytics/ZeptrixConstants.h"

namespace OrvantSDK {

void ZeptrixHeartbeats::SendHeartbeat(const IHeartbeatData& data) {
    using C = ZeptrixConstants;
    PropertyMap p{{C::Distance, data.Distance()},
                  {C::TouchTime, data.TouchTime()},
                  {C::NonTouchTime, data.NonTouchTime()},
                  {C::NonGameTime, data.NonGameTime()},
                  {C::AllTime, data.AllTime()},
                  {C::TouchCount, data.TouchCount()},
                  {C::ScreenOrientation, data.ScreenOrientation()},
                  {C::BatteryLevel, data.BatteryLevel()},
                  {C::BatteryStatus, data.BatteryStatus()}};
    auto add = [&p](const char* key, const PropertyMap& map) {
        if (!map.empty()) p.Set(key, map);
    };
    add(C::CurrentValues, data.CurrentValues());
    add(C::IncomeValues, data.IncomeValues());
    add(C::ExpensesValues, data.ExpensesValues());
    add(C::GameSpecificActions, data.GameSpecificActions());
    if (_analytics) _analytics->SendEvent(C::Heartbeat, &p);
}

}  // namespace OrvantSDK
