#pragma once
// The application's focus and pause, and the dispatcher's own end.
#include "engine/core/Event.h"

namespace OrvantSDK {

class IAppEventsDispatcher {
public:
    virtual ~IAppEventsDispatcher() = default;
    virtual Engine::Event<bool>& OnFocus() = 0;
    virtual Engine::Event<bool>& OnPause() = 0;
    virtual Engine::Event<>& OnDispatcherDestroy() = 0;
};

}  // namespace OrvantSDK
