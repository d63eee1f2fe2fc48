#pragma once
// App tracking transparency (never started in this build).
#include "engine/scene/Routine.h"

namespace OrvantSDK {

class IAttService {
public:
    virtual ~IAttService() = default;
    virtual bool IsTrackingEnabled() const = 0;
    virtual Engine::Routine RequestAttAuthorization() = 0;
};

}  // namespace OrvantSDK
