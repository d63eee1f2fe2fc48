#pragma once
// The device record's view of the screen.
#include "engine/core/Screen.h"

namespace OrvantSDK {

class IUserAnalyticsScreenInfo {
public:
    virtual ~IUserAnalyticsScreenInfo() = default;
    virtual Engine::ScreenOrientation ScreenOrientation() const = 0;
    virtual float ScreenDpi() const = 0;
    virtual float Brightness() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
};

}  // namespace OrvantSDK
