#pragma once
// Something that starts a set of services and reports one overall result.
#include "engine/core/Event.h"
#include "kit/core/InitializationStatus.h"

namespace OrvantSDK {

class IInitializationResultNotifier {
public:
    virtual ~IInitializationResultNotifier() = default;
    virtual Engine::Event<InitializationStatus>& OnInitialized() = 0;
};

}  // namespace OrvantSDK
