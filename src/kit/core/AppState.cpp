/*
 * Gives static access to one shared Android listener, which Initialize creates and Reset drops.
 * Subscriptions attach to the events of the listener that exists at that moment, so after a Reset
 * and a new Initialize, handlers must subscribe again.
 */
#include "kit/core/AppState.h"

#include "engine/core/Time.h"
#include "kit/core/AppStateListenerAndroid.h"
#include "kit/core/ILogger.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {
namespace {
std::shared_ptr<AppStateListenerAndroid>& TheListener() {
    // A function-local static is built on first use, so it does not depend on the initialization
    // order of other statics.
    static std::shared_ptr<AppStateListenerAndroid> listener;
    return listener;
}
}  // namespace

void AppState::Initialize(Engine::GameObject&) {
    // Replacing a live listener would cut off the handlers already subscribed to it.
    if (TheListener()) return;
    TheListener() = AppStateListenerAndroid::Create(Orvant::Logger());
}

Engine::Subscription AppState::SubscribeOnForeground(std::function<void()> handler) {
    return TheListener() ? TheListener()->OnAppForeground().Subscribe(std::move(handler))
                         : Engine::Subscription();
}

Engine::Subscription AppState::SubscribeOnBackground(std::function<void()> handler) {
    return TheListener() ? TheListener()->OnAppBackground().Subscribe(std::move(handler))
                         : Engine::Subscription();
}

double AppState::EventTime() {
    return TheListener() ? TheListener()->EventTime() : Engine::Time::RealtimeSinceStartup();
}

IAppStateListener* AppState::Listener() {
    return TheListener().get();
}

void AppState::Reset() {
    TheListener().reset();
}

}  // namespace OrvantSDK
