/*
 * Carries app-state callbacks from a native thread to the main thread. Invoke runs on the native
 * side, notes the arrival time and posts a task; Deliver runs from the main-thread queue, logs,
 * traces and raises the event. The task holds only a weak pointer, so a listener destroyed in
 * between is not called. While handlers run, EventTime reports the arrival time and not the later
 * delivery time.
 */
#include "kit/core/AppStateListenerAndroid.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/device/AndroidJavaException.h"
#include "kit/core/ILogger.h"

namespace OrvantSDK {

std::shared_ptr<AppStateListenerAndroid> AppStateListenerAndroid::Create(std::shared_ptr<ILogger> logger) {
    // The shared pointer must exist before the callback is registered, because weak_from_this in
    // Invoke gives an empty pointer until one owns the object.
    auto listener = std::make_shared<AppStateListenerAndroid>(std::move(logger));
    listener->_listener.emplace(ListenerClass);
    listener->_listener->Call("setCallback", static_cast<Engine::AndroidJavaProxy*>(listener.get()));
    return listener;
}

AppStateListenerAndroid::AppStateListenerAndroid(std::shared_ptr<ILogger> logger)
    : Engine::AndroidJavaProxy(CallbackInterface), _logger(std::move(logger)) {}

AppStateListenerAndroid::~AppStateListenerAndroid() {
    // Released in the destructor's body, while the logger and both events still exist, so a
    // callback already under way does not meet destroyed members.
    _listener.reset();
}

Engine::AndroidValue AppStateListenerAndroid::Invoke(const std::string& methodName,
                                                     const Engine::AndroidArgs&) {
    bool foreground;
    if (methodName == "onForeground")
        foreground = true;
    else if (methodName == "onBackground")
        foreground = false;
    else
        throw Engine::AndroidJavaException(std::string(CallbackInterface) + " has no method " + methodName);
    // Taken before posting, since the delivery waits for a frame and would give a later time.
    double arrivedAt = Engine::Time::RealtimeSinceStartup();
    std::weak_ptr<AppStateListenerAndroid> self = weak_from_this();
    Engine::MainThreadQueue::Post([self, foreground, arrivedAt] {
        if (auto listener = self.lock()) listener->Deliver(foreground, arrivedAt);
    });
    // Stored after the post: whoever sees the time finds the delivery queued.
    _lastCallbackTime.store(arrivedAt);
    return {};
}

void AppStateListenerAndroid::Deliver(bool foreground, double arrivedAt) {
    if (_logger)
        _logger->LogInfo(foreground ? "AppStateListenerAndroid: App state: Foreground"
                                    : "AppStateListenerAndroid: App state: Background");
    Engine::Trace::Write("kit", {{"event", "app state"},
                                 {"state", foreground ? "foreground" : "background"},
                                 {"arrivedAt", arrivedAt}});
    // The previous value is restored afterwards, so a delivery nested inside a handler does not
    // disturb the outer one. For an arrival at 12.5 outside any other delivery, the field goes
    // from -1 to 12.5 and back to -1.
    double outer = _deliveringArrivedAt;
    _deliveringArrivedAt = arrivedAt;
    (foreground ? _onAppForeground : _onAppBackground).Invoke();
    _deliveringArrivedAt = outer;
}

double AppStateListenerAndroid::EventTime() const {
    // A negative value means that no delivery is running; 0.0 counts as a real arrival time.
    return _deliveringArrivedAt >= 0.0 ? _deliveringArrivedAt : Engine::Time::RealtimeSinceStartup();
}

}  // namespace OrvantSDK
