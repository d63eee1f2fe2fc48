#pragma once
// Base of the services with a start-up: Initialize raises OnServiceInitializationStart
// (a service calls the base first, then starts its work) and the service reports
// its result with InvokeOnServiceInitialized. IInitializable is a virtual base,
// so a service that also implements an interface extending it (IAnalytics) has
// one start-up contract.
#include "kit/core/IInitializable.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class AbstractInitializable : public virtual IInitializable {
public:
    using ServiceBases = ServiceBaseList<IInitializable>;
    Engine::Event<IInitializable*>& OnServiceInitializationStart() override { return _onStart; }
    Engine::Event<IInitializable*, InitializationStatus>& OnServiceInitialized() override {
        return _onInitialized;
    }
    void Initialize(bool isTrackingEnabled) override {
        (void)isTrackingEnabled;
        _onStart.Invoke(this);
    }

protected:
    void InvokeOnServiceInitialized(InitializationStatus status) { _onInitialized.Invoke(this, status); }

private:
    Engine::Event<IInitializable*> _onStart;
    Engine::Event<IInitializable*, InitializationStatus> _onInitialized;
};

}  // namespace OrvantSDK
