/*
 * Runs Firebase's start-up as a chain of callbacks and converts kit events into Firebase
 * parameters. Initialize asks for the dependency check, the answer goes to OnDependenciesChecked,
 * and the status is reported from a task queued on MainThreadDispatcher. The ready flag and its
 * event are static and shared by all instances, so code without a service object can use them.
 */
#include "kit/analytics/FirebaseAnalyticsService.h"

#include <stdexcept>

#include "engine/vendor/FirebaseAnalytics.h"
#include "kit/core/GeneralUtility.h"
#include "kit/core/MainThreadDispatcher.h"

namespace OrvantSDK {

namespace {
using Engine::Vendor::FirebaseDependencyStatus;
using Engine::Vendor::FirebaseLogLevel;

// The flag serves code that arrives after the event was raised and would otherwise wait for it in
// vain.
struct Statics {
    Engine::Event<> onReady;
    bool ready = false;
};
// The object is built on first use, so callers do not depend on the order of static
// initialisation.
Statics& S() {
    static Statics statics;
    return statics;
}

FirebaseLogLevel FirebaseLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return FirebaseLogLevel::Debug;
        case LogLevel::Warning:
            return FirebaseLogLevel::Warning;
        case LogLevel::Error:
            return FirebaseLogLevel::Error;
    }
    // Reached only by a value outside the three cases above.
    throw std::invalid_argument("level");
}
}  // namespace

Engine::Event<>& FirebaseAnalyticsService::OnFirebaseDependenciesReady() {
    return S().onReady;
}

bool FirebaseAnalyticsService::FirebaseDependenciesReady() {
    return S().ready;
}

void FirebaseAnalyticsService::ResetStatics() {
    S().onReady.Clear();
    S().ready = false;
}

void FirebaseAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    LogInfo("Initialize Firebase");
    std::weak_ptr<bool> alive = _alive;
    Engine::Vendor::FirebaseApp::CheckAndFixDependenciesAsync([this, alive](FirebaseDependencyStatus status) {
        if (!alive.expired()) OnDependenciesChecked(status);
    });
}

void FirebaseAnalyticsService::OnDependenciesChecked(FirebaseDependencyStatus status) {
    // The queued tasks need their own check, as the service may be destroyed between this answer
    // and their turn in the queue.
    std::weak_ptr<bool> alive = _alive;
    if (status != FirebaseDependencyStatus::Available) {
        std::string name = Engine::Vendor::FirebaseDependencyStatusName(status);
        MainThreadDispatcher::Enqueue([this, alive, name] {
            if (alive.expired()) return;
            LogError("Could not resolve all Firebase dependencies: " + name);
            InvokeOnServiceInitialized(InitializationStatus::Failed);
        });
        return;
    }
    // The flag is set before the event is raised, so a listener that asks
    // FirebaseDependenciesReady gets true.
    S().ready = true;
    S().onReady.Invoke();
    Engine::Vendor::FirebaseApp::DefaultInstance();
    LogLevel level = _loggingSettings ? _loggingSettings->CurrentLogLevel() : LogLevel::Warning;
    Engine::Vendor::FirebaseApp::SetLogLevel(FirebaseLevel(level));
    MainThreadDispatcher::Enqueue([this, alive] {
        if (!alive.expired()) InvokeOnServiceInitialized(InitializationStatus::Success);
    });
}

void FirebaseAnalyticsService::SendEvent(const std::string& eventName, const PropertyMap* properties) {
    if (GeneralUtility::IsNullOrWhiteSpace(eventName)) return;
    std::vector<Engine::Vendor::FirebaseParameter> parameters;
    if (properties)
        for (auto& [key, value] : *properties) {
            // The held type picks the branch: an int32_t 5 is widened to an int64_t 5, while a
            // float 0.5f matches none of the three and leaves as text.
            if (auto* l = value.As<int64_t>())
                parameters.push_back({key, *l});
            else if (auto* d = value.As<double>())
                parameters.push_back({key, *d});
            else if (auto* i = value.As<int32_t>())
                parameters.push_back({key, int64_t(*i)});
            else
                parameters.push_back({key, value.ToString()});
        }
    if (parameters.empty())
        Engine::Vendor::FirebaseAnalytics::LogEvent(eventName);
    else
        Engine::Vendor::FirebaseAnalytics::LogEvent(eventName, parameters);
    WriteEventLog(eventName, properties);
}

}  // namespace OrvantSDK
