#pragma once
// What the analytics services read of the module's set-up.
#include "engine/scene/GameObject.h"

namespace OrvantSDK {

class IAnalyticsManagerSettings {
public:
    virtual ~IAnalyticsManagerSettings() = default;
    virtual bool IsTrackingEnabled() const = 0;
    virtual bool UseLegacyEventSystem() const = 0;
    // Seconds.
    virtual float HeartbeatsInterval() const = 0;
    // The scene object under which the analytics objects are created (null once it is gone).
    virtual Engine::GameObject* ParentObject() const = 0;
};

}  // namespace OrvantSDK
