#pragma once
// The store's static events; nothing in the game listens to them yet.
#include "engine/core/Event.h"

namespace Modules::Store {

class StoreEvents {
public:
    // After an item was paid and unlocked, as its unlock effect starts.
    static Engine::Event<> OnItemUnlocked;
    // After every change of the page index, after the index listeners.
    static Engine::Event<> OnChangePageIndex;
    // Just before the rewarded video for coins is requested.
    static Engine::Event<> OnShowRewarded;
    // After the coins of a rewarded video were added.
    static Engine::Event<> OnRewardedComplete;
};

}  // namespace Modules::Store
