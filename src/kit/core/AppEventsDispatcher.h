#pragma once
// Raises OnFocus and OnPause with the application's focus and pause; OnDispatcherDestroy when its
// object is destroyed, after which every subscriber of the three is dropped.
#include "engine/scene/Behaviour.h"
#include "kit/core/IAppEventsDispatcher.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class AppEventsDispatcher : public Engine::Behaviour, public IAppEventsDispatcher {
public:
    using ServiceBases = ServiceBaseList<IAppEventsDispatcher>;
    Engine::Event<bool>& OnFocus() override { return _onFocus; }
    Engine::Event<bool>& OnPause() override { return _onPause; }
    Engine::Event<>& OnDispatcherDestroy() override { return _onDispatcherDestroy; }

    void OnApplicationFocus(bool focus) override { _onFocus.Invoke(focus); }
    void OnApplicationPause(bool pause) override { _onPause.Invoke(pause); }
    void OnDestroy() override {
        _onDispatcherDestroy.Invoke();
        _onFocus.Clear();
        _onPause.Clear();
        _onDispatcherDestroy.Clear();
    }

private:
    Engine::Event<bool> _onFocus;
    Engine::Event<bool> _onPause;
    Engine::Event<> _onDispatcherDestroy;
};

}  // namespace OrvantSDK
