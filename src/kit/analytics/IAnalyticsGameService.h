#pragma once
// The fan-out of level and screen events to every registered game receiver; it also
// owns the heartbeat service.
#include <memory>

#include "engine/core/Event.h"
#include "kit/analytics/IAnalyticsGame.h"
#include "kit/analytics/IHeartbeatService.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class IAnalyticsGameService : public IAnalyticsGame {
public:
    using ServiceBases = ServiceBaseList<IAnalyticsGame>;
    // Raised after every level event.
    virtual Engine::Event<>& OnAnyEventSent() = 0;
    virtual std::shared_ptr<IHeartbeatService> HeartbeatService() = 0;
    virtual bool IsLegacyEventSystemEnabled() = 0;
    // The last level reported as completed.
    virtual int LastNotifiedLevelCompleteValue() = 0;
    virtual void AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> receiver) = 0;
    // Forwarded to the heartbeat service.
    virtual void AddAnalyticsHeartbeat(std::shared_ptr<IAnalyticsHeartbeats> listener) = 0;
    virtual void StartHeartbeatsCollecting() = 0;
};

}  // namespace OrvantSDK
