/*
 * Collects engine log lines into one shared text and tells listeners when it changes. The text and
 * its mutex are static, so they outlast any one collector, while the log sink and the
 * subscriptions belong to the instance. Construction starts collecting at once, and the creation
 * of the facade then ties the end of collecting to the app-events dispatcher.
 */
#include "kit/core/OrvantDebug.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "kit/core/IAppEventsDispatcher.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {
namespace {
struct Collected {
    std::mutex lock;
    std::string log;
};
Collected& Shared() {
    static Collected c;
    return c;
}
}  // namespace

std::string OrvantDebug::LOG() {
    std::lock_guard guard(Shared().lock);
    return Shared().log;
}

Engine::Event<>& OrvantDebug::OnLogMessage() {
    static Engine::Event<> e;
    return e;
}

void OrvantDebug::CleanLog() {
    std::lock_guard guard(Shared().lock);
    Shared().log.clear();
}

bool OrvantDebug::IsDebug() {
    return Engine::Application::IsDevelopmentBuild();
}

OrvantDebug::OrvantDebug() : _mainThread(std::this_thread::get_id()) {
    _sink = Engine::Log::AddSink([this](Engine::LogLevel, std::string_view text) { Collect(text); });
    _instanceCreated = Orvant::OnInstanceCreated().Subscribe([this] { Start(); });
}

OrvantDebug::~OrvantDebug() {
    StopCollecting();
}

void OrvantDebug::Start() {
    _instanceCreated = {};
    if (auto dispatcher = Orvant::ServiceLocator().Resolve<IAppEventsDispatcher>())
        _dispatcherDestroyed = dispatcher->OnDispatcherDestroy().Subscribe([this] { StopCollecting(); });
}

void OrvantDebug::StopCollecting() {
    // Reached from both the dispatcher's event and the destructor, so a second call must do
    // nothing.
    if (_sink < 0) return;
    Engine::Log::RemoveSink(_sink);
    _sink = -1;
}

void OrvantDebug::Collect(std::string_view text) {
    {
        // Held for this block only: a listener such as OrvantConsole calls LOG(), which locks the
        // same non-recursive mutex.
        std::lock_guard guard(Shared().lock);
        auto& log = Shared().log;
        log.insert(0, std::string(text) + "\n");
        // With 4990 characters stored, a 20-character line and its break make 5011, so the oldest
        // 11 are cut.
        if (log.size() > MaxLogLength) log.resize(MaxLogLength);
    }
    // A listener that logs does not raise the event again from inside its own call.
    static thread_local bool raising = false;
    if (std::this_thread::get_id() == _mainThread) {
        if (raising) return;
        raising = true;
        OnLogMessage().Invoke();
        raising = false;
    } else
        Engine::MainThreadQueue::Post([] { OnLogMessage().Invoke(); });
}

}  // namespace OrvantSDK
