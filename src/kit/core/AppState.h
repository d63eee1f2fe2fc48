#pragma once
// The app's foreground and background, from the Android listener made by
// Initialize. Subscribing before Initialize gives an empty subscription.
#include <memory>

#include "engine/core/Event.h"
#include "kit/core/IAppStateListener.h"

namespace Engine {
class GameObject;
}

namespace OrvantSDK {

class AppState {
public:
    // Creates the listener once (later calls do nothing).
    static void Initialize(Engine::GameObject& kitObject);
    [[nodiscard]] static Engine::Subscription SubscribeOnForeground(std::function<void()> handler);
    [[nodiscard]] static Engine::Subscription SubscribeOnBackground(std::function<void()> handler);
    static IAppStateListener* Listener();
    // The time of the app-state change being raised (IAppStateListener::EventTime); now without a
    // listener or outside a raise.
    static double EventTime();
    // Drops the listener (its native object stops calling back first).
    static void Reset();
};

}  // namespace OrvantSDK
