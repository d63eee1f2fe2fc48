#pragma once
// The gym model's listener of the fridge: it hears both of the fridge's events
// and does nothing with them (the gym player drives the bottle taking).
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "gym/Fridge.h"

class FridgeController {
public:
    explicit FridgeController(Fridge* fridge);
    // Unsubscribes both events.
    void Dispose();

private:
    Engine::Ref<Fridge> _fridge;
    Engine::Subscriptions _subscriptions;
};
