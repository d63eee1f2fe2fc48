#pragma once
// Foreground and background of the app.
#include "engine/core/Event.h"
#include "engine/core/Time.h"

namespace OrvantSDK {

class IAppStateListener {
public:
    virtual ~IAppStateListener() = default;
    virtual Engine::Event<>& OnAppForeground() = 0;
    virtual Engine::Event<>& OnAppBackground() = 0;
    // When the change being raised happened (real time since start-up, seconds): a listener that
    // delivers later than the change arrived gives its arrival time; outside a raise, now.
    virtual double EventTime() const { return Engine::Time::RealtimeSinceStartup(); }
};

}  // namespace OrvantSDK
