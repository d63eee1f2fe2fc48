#pragma once
// The publisher's native class "com.duvevaraz.apputility.AppStateListener": an
// object made with no arguments; "setCallback"(proxy) sets the callback object
// (an implementation of "com.duvevaraz.apputility.AppStateCallback"). When the
// app goes to the background or comes back (Application pause changes, or
// NotifyAll from the host or a test), it calls the callback's "onBackground" or
// "onForeground" from a thread of its own, as the phone does. The callback
// object must outlive the listener (the proxy's contract, checked when the
// proxy goes); the listener counts itself in while it holds it.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Event.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/AndroidJavaProxy.h"

namespace Engine {

class NativeAppStateListener : public AndroidNativeObject {
public:
    static constexpr const char* CLASS_NAME = "com.duvevaraz.apputility.AppStateListener";
    static constexpr const char* CALLBACK_INTERFACE = "com.duvevaraz.apputility.AppStateCallback";
    static AndroidNativeClass Describe();

    NativeAppStateListener();
    // Stops the listener's thread; no callback runs after this returns.
    ~NativeAppStateListener() override;

    AndroidValue Call(const std::string& methodName, const AndroidArgs& args) override;

    // Tells every live listener that the app went to the foreground (true) or background (false).
    static void NotifyAll(bool foreground);
    static int LiveCount();

private:
    void Notify(bool foreground);
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<bool> _pending;
    AndroidJavaProxy* _callback = nullptr;
    bool _stop = false;
    Subscription _pauseSubscription;
    std::thread _thread;
};

}  // namespace Engine
