#pragma once
// The game's view of the publisher kit's start-up: the game reaches the kit
// through services/ only.
#include "engine/core/Event.h"
#include "kit/core/Orvant.h"

class KitStartup {
public:
    // Raised once when the kit's consent step and all its modules have finished.
    static Engine::Event<>& OnInitialized() { return OrvantSDK::Orvant::OnInitialized(); }
    static bool IsInitialized() { return OrvantSDK::Orvant::IsInitialized(); }
};
