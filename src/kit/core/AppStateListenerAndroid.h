#pragma once
// The app-state listener over the native "com.duvevaraz.apputility.AppStateListener",
// which calls it back (as "com.duvevaraz.apputility.AppStateCallback") from a
// thread of its own. Each callback takes its arrival time there and posts the
// event to the main-thread queue; the log line and the event come on the main
// thread, at the next frame.
#include <atomic>
#include <memory>
#include <optional>

#include "engine/device/AndroidJavaObject.h"
#include "engine/device/AndroidJavaProxy.h"
#include "kit/core/IAppStateListener.h"

namespace OrvantSDK {

class ILogger;

class AppStateListenerAndroid : public Engine::AndroidJavaProxy,
                                public IAppStateListener,
                                public std::enable_shared_from_this<AppStateListenerAndroid> {
public:
    static constexpr const char* ListenerClass = "com.duvevaraz.apputility.AppStateListener";
    static constexpr const char* CallbackInterface = "com.duvevaraz.apputility.AppStateCallback";

    // Use Create: the native object needs the listener's shared pointer for its callbacks.
    static std::shared_ptr<AppStateListenerAndroid> Create(std::shared_ptr<ILogger> logger);
    AppStateListenerAndroid(std::shared_ptr<ILogger> logger);
    ~AppStateListenerAndroid() override;

    Engine::Event<>& OnAppForeground() override { return _onAppForeground; }
    Engine::Event<>& OnAppBackground() override { return _onAppBackground; }
    // Real time (seconds since start-up) at which the last callback arrived, -1 before any.
    double LastCallbackTime() const { return _lastCallbackTime.load(); }
    // During OnAppForeground and OnAppBackground: the arrival time of the callback being delivered.
    double EventTime() const override;

    // Called by the native side, on its thread.
    Engine::AndroidValue Invoke(const std::string& methodName, const Engine::AndroidArgs& args) override;

private:
    void Deliver(bool foreground, double arrivedAt);

    std::shared_ptr<ILogger> _logger;
    Engine::Event<> _onAppForeground;
    Engine::Event<> _onAppBackground;
    std::atomic<double> _lastCallbackTime{-1.0};
    double _deliveringArrivedAt = -1.0;  // main thread only
    std::optional<Engine::AndroidJavaObject>
        _listener;  // released first in the destructor: no callback after it
};

}  // namespace OrvantSDK
