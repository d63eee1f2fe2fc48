#pragma once
// Foreground and background of the app.
#include "engine/core/Event.h"

namespace OrvantSDK {

class IAppStateListener {
public:
    virtual ~IAppStateListener() = default;
    virtual Engine::Event<>& OnAppForeground() = 0;
    virtual Engine::Event<>& OnAppBackground() = 0;
};

}  // namespace OrvantSDK
