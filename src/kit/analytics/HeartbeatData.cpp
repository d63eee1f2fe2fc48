/*
 * Builds the debug text of a heartbeat by wrapping its maps and floats in PropertyMap::Value, so
 * they print as event properties do.
 */
#include "kit/analytics/HeartbeatData.h"

#include <fmt/format.h>

namespace OrvantSDK {

std::string HeartbeatData::ToString() const {
    // The outer spaces belong to each field, so a touch count of 3 gives " [TouchCount, 3] " and
    // neighbouring fields stand two spaces apart.
    auto f = [](const char* name, const std::string& value) {
        return fmt::format(" [{}, {}] ", name, value);
    };
    auto n = [](float v) { return PropertyMap::Value(v).ToString(); };
    return "HeartbeatData:" + f("CurrentValues", PropertyMap::Value(_currentValues).ToString()) +
           f("IncomeValues", PropertyMap::Value(_incomeValues).ToString()) +
           f("ExpensesValues", PropertyMap::Value(_expensesValues).ToString()) +
           f("GameSpecificActions", PropertyMap::Value(_gameSpecificActions).ToString()) +
           f("Distance", n(_distance)) + f("TouchTime", n(_touchTime)) + f("NonTouchTime", n(_nonTouchTime)) +
           f("TouchCount", std::to_string(_touchCount)) + f("NonGameTime", n(_nonGameTime)) +
           f("AllTime", n(_allTime)) + f("ScreenOrientation", _screenOrientation) +
           f("BatteryLevel", n(_batteryLevel)) + f("BatteryStatus", _batteryStatus);
}

}  // namespace OrvantSDK
