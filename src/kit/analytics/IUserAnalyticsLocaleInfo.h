#pragma once
// The device record's view of the culture, the local time and the time zone.
#include <string>

#include "engine/core/DateTime.h"

namespace OrvantSDK {

class IUserAnalyticsLocaleInfo {
public:
    virtual ~IUserAnalyticsLocaleInfo() = default;
    virtual std::string Locale() const = 0;
    virtual Engine::DateTime CurrentTime() const = 0;
    virtual std::string TimeZone() const = 0;
};

}  // namespace OrvantSDK
