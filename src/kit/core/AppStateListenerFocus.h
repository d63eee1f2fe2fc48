#pragma once
// A focus-driven app-state listener component (not used on Android): gaining
// focus raises OnAppForeground, losing it OnAppBackground.
#include "engine/scene/Behaviour.h"
#include "kit/core/IAppStateListener.h"

namespace OrvantSDK {

class AppStateListenerFocus : public Engine::Behaviour, public IAppStateListener {
public:
    Engine::Event<>& OnAppForeground() override { return _onAppForeground; }
    Engine::Event<>& OnAppBackground() override { return _onAppBackground; }
    void OnApplicationFocus(bool focus) override { (focus ? _onAppForeground : _onAppBackground).Invoke(); }

private:
    Engine::Event<> _onAppForeground;
    Engine::Event<> _onAppBackground;
};

}  // namespace OrvantSDK
