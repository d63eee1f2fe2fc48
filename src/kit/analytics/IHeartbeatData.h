#pragma once
// The read side of one heartbeat: currency and action maps, touch statistics (times in seconds),
// the screen orientation and the battery.
#include <string>

#include "kit/analytics/PropertyMap.h"

namespace OrvantSDK {

class IHeartbeatData {
public:
    virtual ~IHeartbeatData() = default;
    virtual const PropertyMap& CurrentValues() const = 0;
    virtual const PropertyMap& IncomeValues() const = 0;
    virtual const PropertyMap& ExpensesValues() const = 0;
    virtual const PropertyMap& GameSpecificActions() const = 0;
    virtual float Distance() const = 0;
    virtual float TouchTime() const = 0;
    virtual float NonTouchTime() const = 0;
    virtual int TouchCount() const = 0;
    virtual float NonGameTime() const = 0;
    virtual float AllTime() const = 0;
    virtual std::string ScreenOrientation() const = 0;
    virtual float BatteryLevel() const = 0;
    virtual std::string BatteryStatus() const = 0;
};

}  // namespace OrvantSDK
