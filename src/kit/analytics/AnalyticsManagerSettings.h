/*
 * Holds values that are fixed at construction and read back through const getters, so a change
 * means binding a new object.
 */
#pragma once
// The analytics module's set-up, made by its start-up routine.
#include "engine/scene/Ref.h"
#include "kit/analytics/IAnalyticsManagerSettings.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class AnalyticsManagerSettings : public IAnalyticsManagerSettings {
public:
    using ServiceBases = ServiceBaseList<IAnalyticsManagerSettings>;
    // The caller settles the defaults beforehand; the values are stored as given, with no range
    // check on heartbeatsInterval. parentObject is held through a Ref and is not deleted here.
    AnalyticsManagerSettings(bool isTrackingEnabled, bool useLegacyEventSystem, float heartbeatsInterval,
                             Engine::GameObject* parentObject)
        : _isTrackingEnabled(isTrackingEnabled),
          _useLegacyEventSystem(useLegacyEventSystem),
          _heartbeatsInterval(heartbeatsInterval),
          _parentObject(parentObject) {}

    bool IsTrackingEnabled() const override { return _isTrackingEnabled; }
    bool UseLegacyEventSystem() const override { return _useLegacyEventSystem; }
    float HeartbeatsInterval() const override { return _heartbeatsInterval; }
    // Asks the Ref on each call instead of handing out a pointer saved earlier.
    Engine::GameObject* ParentObject() const override { return _parentObject.Get(); }

private:
    bool _isTrackingEnabled;
    bool _useLegacyEventSystem;
    float _heartbeatsInterval;
    Engine::Ref<Engine::GameObject> _parentObject;
};

}  // namespace OrvantSDK
