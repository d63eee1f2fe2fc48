#pragma once
// Tracking is always allowed; the authorisation request ends at once.
#include "kit/core/IAttService.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class AttService : public IAttService {
public:
    using ServiceBases = ServiceBaseList<IAttService>;
    bool IsTrackingEnabled() const override { return true; }
    Engine::Routine RequestAttAuthorization() override { co_return; }
};

}  // namespace OrvantSDK
