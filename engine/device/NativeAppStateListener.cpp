/*
 * Passes foreground and background changes to a Java-style callback on a thread owned by each
 * listener. Pause changes and NotifyAll both end in Notify, which queues a flag that Run takes out
 * in order. A global list of live listeners has its own mutex, and NotifyAll takes a listener's
 * mutex while holding that one, so the two must not be taken the other way round.
 */
#include "engine/device/NativeAppStateListener.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/device/AndroidJavaException.h"

namespace Engine {
namespace {
std::mutex& LiveMutex() {
    static std::mutex m;
    return m;
}
std::vector<NativeAppStateListener*>& Live() {
    static std::vector<NativeAppStateListener*> live;
    return live;
}
}  // namespace

AndroidNativeClass NativeAppStateListener::Describe() {
    AndroidNativeClass c;
    c.construct = [](const AndroidArgs& args) -> std::unique_ptr<AndroidNativeObject> {
        if (!args.empty())
            throw AndroidJavaException(std::string(CLASS_NAME) + ": no constructor with arguments");
        return std::make_unique<NativeAppStateListener>();
    };
    return c;
}

NativeAppStateListener::NativeAppStateListener() {
    // The flag is turned round: paused true is queued as foreground false and becomes
    // "onBackground".
    _pauseSubscription = Application::PauseChanged().Subscribe([this](bool paused) { Notify(!paused); });
    _thread = std::thread([this] { Run(); });
    std::lock_guard lock(LiveMutex());
    Live().push_back(this);
}

NativeAppStateListener::~NativeAppStateListener() {
    {
        // Leaving the list first keeps NotifyAll from reaching a listener that is being destroyed.
        std::lock_guard lock(LiveMutex());
        std::erase(Live(), this);
    }
    {
        // Set under the lock, so the thread cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
    // Only after the join is it certain that the thread no longer uses the proxy.
    if (_callback) _callback->Detach();
}

AndroidValue NativeAppStateListener::Call(const std::string& methodName, const AndroidArgs& args) {
    if (methodName != "setCallback")
        throw AndroidJavaException(std::string(CLASS_NAME) + " has no method " + methodName);
    AndroidJavaProxy* proxy = nullptr;
    if (args.size() == 1 && std::holds_alternative<AndroidJavaProxy*>(args[0]))
        proxy = std::get<AndroidJavaProxy*>(args[0]);
    // A null proxy passes this check and clears the callback.
    if (args.size() != 1 || (proxy && proxy->JavaInterface() != CALLBACK_INTERFACE))
        throw AndroidJavaException(std::string(CLASS_NAME) + ".setCallback takes one " + CALLBACK_INTERFACE);
    // Taken after the checks, so a refused call keeps the old callback. It also waits for a
    // callback in progress, so the old proxy is not in use when it is detached.
    std::lock_guard lock(_mutex);
    if (_callback) _callback->Detach();
    _callback = proxy;
    if (_callback) _callback->Attach();
    return {};
}

void NativeAppStateListener::Notify(bool foreground) {
    {
        std::lock_guard lock(_mutex);
        _pending.push_back(foreground);
    }
    _wake.notify_all();
}

void NativeAppStateListener::NotifyAll(bool foreground) {
    std::lock_guard lock(LiveMutex());
    for (auto* l : Live()) l->Notify(foreground);
}

int NativeAppStateListener::LiveCount() {
    std::lock_guard lock(LiveMutex());
    return int(Live().size());
}

void NativeAppStateListener::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_pending.empty(); });
        // A stop goes before waiting entries, which are then dropped.
        if (_stop) return;
        bool foreground = _pending.front();
        _pending.pop_front();
        AndroidJavaProxy* callback = _callback;
        // A change that arrives while no callback is set is dropped, not kept for a later one.
        if (!callback) continue;
        // The callback runs under the lock, so the destructor waits for it to finish.
        Guard::Call(foreground ? "onForeground" : "onBackground", CLASS_NAME,
                    [&] { callback->Invoke(foreground ? "onForeground" : "onBackground", {}); });
    }
}

}  // namespace Engine
