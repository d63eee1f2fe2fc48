#pragma once
// A kit service with a start-up of its own (an analytics back-end, an ad mediation).
#include "engine/core/Event.h"
#include "kit/core/InitializationStatus.h"

namespace OrvantSDK {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual Engine::Event<IInitializable*>& OnServiceInitializationStart() = 0;
    virtual Engine::Event<IInitializable*, InitializationStatus>& OnServiceInitialized() = 0;
    // Lower starts first.
    virtual int Priority() const = 0;
    virtual void Initialize(bool isTrackingEnabled) = 0;
};

}  // namespace OrvantSDK
